/*
 * Reads a whole text file into memory and hands out values line by line or word by word, tracking
 * a byte position and a 1-based line number that every DataError quotes. Numbers pass through
 * parseNumber, which also accepts one leading '+', and then numberField, which checks the value
 * against its ValueRange. The line readers read the first word, or the trimmed line, at the
 * position and then step past the line end, so the rest of the line is ignored. readInt instead
 * skips blanks and line breaks and stops right after its word. writeTextFile joins lines with CR
 * LF and hands the bytes to writeFileAtomically.
 */
#include "platform/text_file.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>

#include "platform/ascii.h"
#include "platform/data_error.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace vx {

namespace {

// The first blank-separated word of a line, leading blanks skipped.
std::string_view firstWord(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  std::size_t length = 0;
  while (length < line.size() && !isBlank(line[length])) ++length;
  return line.substr(0, length);
}

enum class Parsed { Ok, Malformed, OutOfRange };

// The whole word must be the number. from_chars is locale-free but takes no
// leading '+', which hand-written data may carry.
template <class Number>
Parsed parseNumber(std::string_view word, Number& value) {
  // "+5" becomes "5", but a lone "+" or a doubled sign such as "+-5" keeps its '+', which
  // from_chars then rejects as malformed.
  if (word.size() > 1 && word[0] == '+' && word[1] != '+' && word[1] != '-') word.remove_prefix(1);
  const char* end = word.data() + word.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<Number>) {
    result = std::from_chars(word.data(), end, value, std::chars_format::general);
  } else {
    result = std::from_chars(word.data(), end, value);
  }
  // Checked first, so a value too large for Number, such as "3000000000" read as an int, is
  // reported as out of range rather than malformed.
  if (result.ec == std::errc::result_out_of_range) return Parsed::OutOfRange;
  // Trailing characters, as in "12abc", leave ptr short of the end; an empty word fails to parse;
  // both count as malformed.
  if (result.ec != std::errc{} || result.ptr != end) return Parsed::Malformed;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return Parsed::Malformed;  // "inf", "nan"
  }
  return Parsed::Ok;
}

std::string expected(std::string_view what, std::string_view found, Parsed status) {
  // A 50-character word shows its first 40 characters followed by "...".
  constexpr std::size_t kShown = 40;  // enough to recognise, short enough for one message line
  std::string message = "expected " + std::string(what) + ", found '" +
                        std::string(found.substr(0, kShown)) +
                        (found.size() > kShown ? "...'" : "'");
  if (status == Parsed::OutOfRange) message += ", which is out of range";
  return message;
}

// A range end as a designer would write it: 0.5, 100000, -2.
template <class Number>
std::string shortest(Number value) {
  char text[64];
  std::to_chars_result result;
  if constexpr (std::is_floating_point_v<Number>) {
    // Fixed notation without a precision gives the shortest digits that read back the same value,
    // so 100000.0 prints as "100000" rather than "1e+05".
    result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
  } else {
    result = std::to_chars(std::begin(text), std::end(text), value);
  }
  return std::string(text, result.ptr);
}

template <class Number>
Number numberField(std::string_view word, std::string_view field, std::string_view kind, ValueRange<Number> range,
                   const std::string& file, int line) {
  Number value{};
  const Parsed status = parseNumber(word, value);
  if (status != Parsed::Ok) {
    throw DataError(file, line, expected(std::string(field) + " (" + std::string(kind) + ")", word, status));
  }
  // Only reached for a finite value, because parseNumber has already refused NaN and infinity.
  if (value < range.least || value > range.most) {
    throw DataError(file, line,
                    std::string(field) + " must be from " + shortest(range.least) + " to " + shortest(range.most) +
                        ", found " + std::string(word));
  }
  return value;
}

// Far above any data or user file; a larger one is damaged or not ours.
constexpr std::uintmax_t kMaxTextFileBytes = 16 << 20;

}  // namespace

TextReader::TextReader(std::string displayName, std::string content)
    : name_(std::move(displayName)), text_(std::move(content)) {}

TextReader TextReader::open(const DataTree& tree, std::string_view gamePath) {
  // The display name is computed first so that even a missing file is reported under its game
  // path.
  std::string name = DataTree::display(gamePath);
  const std::optional<fs::path> file = tree.find(gamePath);
  if (!file) throw DataError(name, 0, "file not found");
  std::string content = readWholeFile(*file, name, kMaxTextFileBytes);
  return TextReader(std::move(name), std::move(content));
}

TextReader TextReader::open(const fs::path& file) {
  std::string name = file.string();
  std::string content = readWholeFile(file, name, kMaxTextFileBytes);
  return TextReader(std::move(name), std::move(content));
}

bool TextReader::eof() const { return pos_ >= text_.size(); }

std::string_view TextReader::currentLine() const {
  std::string_view rest = std::string_view(text_).substr(std::min(pos_, text_.size()));
  // The last line may have no '\n'; npos then takes everything to the end of the text.
  std::string_view line = rest.substr(0, rest.find('\n'));
  // Drops the CR of a CR LF line end so values never carry it.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

void TextReader::nextLine() {
  const std::size_t end = text_.find('\n', pos_);
  // Without a further '\n' the position jumps to the end, so eof() turns true after the last line.
  pos_ = end == std::string::npos ? text_.size() : end + 1;
  ++line_;
}

std::string TextReader::readLine() {
  if (eof()) return {};
  std::string line(currentLine());
  nextLine();
  return line;
}

int TextReader::readInt() {
  // Blanks, CRs and line ends before the number are skipped; line_ is counted here so an error
  // names the line the word is on.
  for (; !eof(); ++pos_) {
    const char c = text_[pos_];
    if (c == '\n') {
      ++line_;
    } else if (!isBlank(c) && c != '\r') {
      break;
    }
  }
  // Only blanks were left, which yields 0 as documented.
  if (eof()) return 0;
  const std::string_view word = firstWord(currentLine());
  int value = 0;
  const Parsed status = parseNumber(word, value);
  if (status != Parsed::Ok) throw DataError(name_, line_, expected("an integer", word, status));
  // The position moves only past the word, not the line, so "3 4" read twice gives 3 and then 4.
  // The word starts exactly at pos_ because the loop above stopped on a non-blank.
  pos_ += word.size();
  return value;
}

void TextReader::expectValue(std::string_view field) const {
  if (eof()) {
    throw DataError(name_, line_, "unexpected end of file, expected " + std::string(field));
  }
}

template <class Number>
Number TextReader::readLineNumber(std::string_view field, std::string_view kind, ValueRange<Number> range) {
  expectValue(field);
  // The value is parsed before nextLine, so a DataError quotes the line the value stands on.
  const Number value = numberField(firstWord(currentLine()), field, kind, range, name_, line_);
  nextLine();
  return value;
}

long long TextReader::readLineInteger(std::string_view field, IntegerRange range) {
  return readLineNumber<long long>(field, "an integer", range);
}

double TextReader::readLineReal(std::string_view field, RealRange range) {
  return readLineNumber<double>(field, "a real number", range);
}

long long integerField(std::string_view word, std::string_view field, IntegerRange range, const std::string& file,
                       int line) {
  return numberField(word, field, "an integer", range, file, line);
}

std::string TextReader::readLineText(std::string_view field) {
  expectValue(field);
  std::string text(trimBlanks(currentLine()));
  nextLine();
  return text;
}

void writeTextFile(const fs::path& file, const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line, the last included, ends with CR LF; an empty list writes an empty file.
  for (const std::string& line : lines) bytes += line + "\r\n";
  writeFileAtomically(file, bytes);
}

}  // namespace vx
