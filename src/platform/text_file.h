#pragma once
// Plain text data files: one value per line, CR LF line ends, read whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_tree.h"

namespace vx {

// The values a number read from a file may take: every number in the game's
// files has one, so that no extreme value reaches the arithmetic that uses it.
template <class Number>
struct ValueRange {
  Number least, most;
};
using IntegerRange = ValueRange<long long>;
using RealRange = ValueRange<double>;

class TextReader {
 public:
  // displayName names the file in error messages.
  TextReader(std::string displayName, std::string content);
  // Throws DataError when the file does not exist or cannot be read.
  static TextReader open(const DataTree& tree, std::string_view gamePath);
  static TextReader open(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  int lineNumber() const { return line_; }  // 1-based line the next read starts on
  bool eof() const;

  // The rest of the current line (without its end); "" at the end of the file.
  std::string readLine();
  // The current line as readLine would return it, without moving on.
  std::string peekLine() const { return std::string(currentLine()); }
  // Integer read across blanks and line ends: optional sign and digits. At the
  // end of the file it yields 0. Anything else is a DataError.
  int readInt();
  // A value that must stand first on its own line (leading blanks skipped);
  // the rest of the line is a comment. The end of the file, a malformed value
  // or one outside the range is a DataError naming the field. Reals take a
  // decimal point ("1.5", "-2", "3e2"); NaN and infinity are refused.
  long long readLineInteger(std::string_view field, IntegerRange range);
  double readLineReal(std::string_view field, RealRange range);
  // Text may hold spaces, so it is the whole line, without surrounding blanks.
  std::string readLineText(std::string_view field);

 private:
  std::string_view currentLine() const;  // from the read position to the line end
  void nextLine();
  // A DataError at the end of the file, where a line value was expected.
  void expectValue(std::string_view field) const;
  template <class Number>
  Number readLineNumber(std::string_view field, std::string_view kind, ValueRange<Number> range);

  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// A number that is one word of a line holding several: the same checks and
// messages as TextReader's line values.
long long integerField(std::string_view word, std::string_view field, IntegerRange range, const std::string& file,
                       int line);

// Writes lines with CR LF ends through a temporary file renamed over the
// target, so a crash never leaves half a file; throws DataError when the file
// cannot be written.
void writeTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace vx
