/*
 * Turns a user name and one of four per-profile files into a path and a list of allowed value
 * ranges. Each file holds one integer per line, and every value read is checked against its range.
 * A per-profile file missing from the form's user files is created with the new-profile values on
 * first read, so reading can also write. Values and text lines are written back through
 * writeUserFile, which reuses an existing entry or makes a new one.
 */
#include "frontend/profile_store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "platform/data_error.h"
#include "platform/text_file.h"
#include "state/check_value.h"

namespace vx {

namespace {

struct Range {
  int low, high;
};

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// Lines with this range accept every int, so they are checked only for being readable as integers.
constexpr Range kAnyInteger{kIntMin, kIntMax};
// Statistics: sums of percentages and counts of battles and ships.
constexpr Range kStatSum{-1'000'000'000, 1'000'000'000};
// Counts can't be negative, while sums may be. Both stop at one billion either way.
constexpr Range kStatCount{0, 1'000'000'000};

// Each Range stands for one line, in file order. The vector's size is how many lines are read; any
// lines after them are ignored.
struct FileLayout {
  std::string_view suffix;
  std::vector<Range> lines;
};

const FileLayout& layoutOf(ProfileFile file) {
  static const std::array<FileLayout, 4> kLayouts = {{
      // StandingPrestige, its check value, EnemyRating, 0
      {"prestige.dat", {kAnyInteger, kAnyInteger, kAnyInteger, kAnyInteger}},
      // Prestige (the budget), its check value, EnemyRating, its check value
      {"prestigetemp.dat", {kAnyInteger, kAnyInteger, kAnyInteger, kAnyInteger}},
      // SoundLevel 0..4, EffectsLevel 0..3
      {"settings.dat", {{0, 4}, {0, 3}}},
      // four effectivity sums with their counts, then won, lost, retreats, destroyed, lost ships
      {"stats.dat",
       {kStatSum, kStatCount, kStatSum, kStatCount, kStatSum, kStatCount, kStatSum, kStatCount, kStatCount,
        kStatCount, kStatCount, kStatCount, kStatCount}},
  }};
  // Indexed by the enumerator's value: Prestige 0, Budget 1, Settings 2, Stats 3. The table
  // entries must stay in the enum's order.
  return kLayouts[std::size_t(file)];
}

std::vector<std::string> asLines(std::span<const int> values) {
  std::vector<std::string> lines;
  for (int value : values) lines.push_back(std::to_string(value));
  return lines;
}

}  // namespace

std::string profileFilePath(std::string_view user) {
  return std::string(kProfileFolder) + std::string(user) + ".dat";
}

std::string perProfilePath(std::string_view user, ProfileFile file) {
  return std::string(kSettingsFolder) + std::string(user) + std::string(layoutOf(file).suffix);
}

std::vector<int> newProfileValues(ProfileFile file) {
  constexpr int kNewPrestige = 12000;
  switch (file) {
    case ProfileFile::Prestige: return {kNewPrestige, checkValue(kNewPrestige), 0, 0};
    case ProfileFile::Budget: return {0, 0, 0, 0};
    case ProfileFile::Settings: return {1, 2};  // sound "25%", effects "MED"
    case ProfileFile::Stats: return std::vector<int>(13, 0);
  }
  // Reached only for a value that is none of the four enumerators.
  return {};
}

std::vector<int> readProfileValues(const TForm1& form, std::string_view user, ProfileFile file) {
  const std::string path = perProfilePath(user, file);
  // An absent file is written with the defaults, and those defaults are returned without being
  // read back.
  if (!form.userFiles.find(path)) {
    std::vector<int> values = newProfileValues(file);
    writeProfileValues(form, user, file, values);
    return values;
  }
  TextReader reader = TextReader::open(form.userFiles, path);
  std::vector<int> values;
  for (const Range& range : layoutOf(file).lines) {
    const int value = reader.readInt();
    // For example, a settings.dat whose first line is 5 throws here. The message names that line
    // and says "expected a value from 0 to 4, found 5".
    if (value < range.low || value > range.high) {
      throw DataError(reader.name(), reader.lineNumber(),
                      "expected a value from " + std::to_string(range.low) + " to " +
                          std::to_string(range.high) + ", found " + std::to_string(value));
    }
    values.push_back(value);
  }
  return values;
}

void writeProfileValues(const TForm1& form, std::string_view user, ProfileFile file, std::span<const int> values) {
  writeUserFile(form, perProfilePath(user, file), asLines(values));
}

void writeUserFile(const TForm1& form, std::string_view gamePath, const std::vector<std::string>& lines) {
  const auto existing = form.userFiles.find(gamePath);
  // An existing entry is overwritten in place. Otherwise a new entry is made for the game path.
  writeTextFile(existing ? *existing : form.userFiles.forWriting(gamePath), lines);
}

std::string upperCase(std::string_view text) {
  std::string upper(text);
  // Each char is passed through unsigned char, which keeps std::toupper defined for bytes above
  // 127.
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return upper;
}

}  // namespace vx
