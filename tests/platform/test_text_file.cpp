/*
 * Tests TextReader, which reads blank-separated integers, whole lines and one value per line from
 * text held in memory or opened from disk. Every malformed, missing or out-of-range value raises a
 * DataError that carries the file name and line number. Range checks run on the full parsed value
 * before it is narrowed. It also tests writeTextFile, which writes CR LF lines over an existing
 * file and reports paths it cannot write.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/data_error.h"
#include "support/temp_dir.h"
#include "platform/text_file.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// These ranges are wide enough that only parsing, not the range check, decides the result wherever
// they are used.
constexpr IntegerRange kAny{-1'000'000, 1'000'000};
constexpr RealRange kAnyReal{-1e6, 1e6};

TEST(TextReader, ReadIntSkipsBlanksAndLineEndsAndYieldsZeroAtTheEnd) {
  const struct {
    const char* content;
    std::vector<int> values;  // read in order; the reads after them yield 0
  } cases[] = {
      {"12 -7\t+3", {12, -7, 3}},
      {"  12\r\n\r\n\t-7\r\n+3\r\n", {12, -7, 3}},
      {"12\n\n-7\n  +3\n\n", {12, -7, 3}},
      {"-2147483648 2147483647", {-2147483648, 2147483647}},
      {"", {}},
      {" \r\n\t\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.content)));
    TextReader reader("numbers.dat", c.content);
    for (int value : c.values) EXPECT_EQ(reader.readInt(), value);
    // Once the numbers run out, readInt yields 0 instead of throwing, and eof is then true.
    EXPECT_EQ(reader.readInt(), 0);
    EXPECT_TRUE(reader.eof());
  }
}

TEST(TextReader, ReadIntLeavesTheRestOfTheLine) {
  TextReader reader("mixed.dat", "5 ships\r\n6");
  EXPECT_EQ(reader.readInt(), 5);
  // readInt stops right after the digits, so readLine returns the rest of that line without its CR
  // LF.
  EXPECT_EQ(reader.readLine(), " ships");
  EXPECT_EQ(reader.readInt(), 6);
}

TEST(TextReader, LineValuesIgnoreTheCommentAfterThem) {
  for (const char* end : {"\r\n", "\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(end)));
    // Each line has a value and then words after a blank; the text line keeps its inner space but
    // loses its leading and trailing blanks.
    const std::string content = std::string("  42 ships in the fleet") + end + "-1.5e1 speed" +
                                end + "\t+3 crew" + end + "  Star Hammer \t" + end + "7";
    TextReader reader("fleet.dat", content);
    EXPECT_EQ(reader.readLineInteger("ship count", kAny), 42);
    EXPECT_DOUBLE_EQ(reader.readLineReal("speed", kAnyReal), -15.0);
    EXPECT_EQ(reader.readLineInteger("crew", kAny), 3);
    EXPECT_EQ(reader.readLineText("name"), "Star Hammer");
    // After four line reads lineNumber gives 5, the line that the next read takes.
    EXPECT_EQ(reader.lineNumber(), 5);
    EXPECT_DOUBLE_EQ(reader.readLineReal("last", kAnyReal), 7.0);
    EXPECT_TRUE(reader.eof());
  }
}

TEST(TextReader, ReadLineCountsATrailingLineWithoutEnd) {
  TextReader reader("lines.txt", "first\r\n\r\nlast");
  EXPECT_EQ(reader.readLine(), "first");
  // An empty line reads as an empty string, and eof stays false because "last" still counts as a
  // line without a line end.
  EXPECT_EQ(reader.readLine(), "");
  EXPECT_FALSE(reader.eof());
  EXPECT_EQ(reader.readLine(), "last");
  EXPECT_TRUE(reader.eof());
  // Reading past the end returns an empty string instead of throwing.
  EXPECT_EQ(reader.readLine(), "");
}

TEST(TextReader, MalformedValuesNameTheFileLineAndWhatWasFound) {
  using Read = std::function<void(TextReader&)>;
  const Read readInt = [](TextReader& r) { r.readInt(); };
  const Read readInteger = [](TextReader& r) { r.readLineInteger("ship count", kAny); };
  const Read readReal = [](TextReader& r) { r.readLineReal("speed", kAnyReal); };
  const Read readText = [](TextReader& r) { r.readLineText("name"); };
  // Each case gives the input, the read to try, the line the error must name and the message after
  // the "file, line N: " prefix. The found text is the whole blank-separated token, so '12abc' is
  // reported whole and '- 5' reports only '-'. Values beyond int range are parse errors that say
  // so.
  const struct {
    const char* content;
    Read read;
    int line;
    const char* message;
  } cases[] = {
      {"\r\n\r\n  abc 5", readInt, 3, "expected an integer, found 'abc'"},
      {"12abc", readInt, 1, "expected an integer, found '12abc'"},
      {"- 5", readInt, 1, "expected an integer, found '-'"},
      {"3000000000", readInt, 1, "expected an integer, found '3000000000', which is out of range"},
      {"\n", readInteger, 1, "expected ship count (an integer), found ''"},
      {"1.5 ships", readInteger, 1, "expected ship count (an integer), found '1.5'"},
      {"99999999999999999999", readInteger, 1,
       "expected ship count (an integer), found '99999999999999999999', which is out of range"},
      {"1,5", readReal, 1, "expected speed (a real number), found '1,5'"},
      {"inf", readReal, 1, "expected speed (a real number), found 'inf'"},
      {"", readInteger, 1, "unexpected end of file, expected ship count"},
      {"", readReal, 1, "unexpected end of file, expected speed"},
      {"", readText, 1, "unexpected end of file, expected name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.content)));
    TextReader reader("data/game/fleet.dat", c.content);
    try {
      c.read(reader);
      // Reaching this line means the read accepted bad input.
      ADD_FAILURE() << "expected a DataError";
    } catch (const DataError& error) {
      EXPECT_EQ(error.file(), "data/game/fleet.dat");
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(error.what(),
                "data/game/fleet.dat, line " + std::to_string(c.line) + ": " + c.message);
    }
  }
}

TEST(TextReader, ValuesOutsideTheirRangeNameTheFieldAndAreNeverWrapped) {
  // Integers are compared with the range before any narrowing, so 4294967708, which would wrap to
  // 412 in 32 bits, is reported as found. 1e400 overflows a double and is a parse error. nan and
  // -inf are refused as not real numbers. 9223372036854775808 parses as a real and fails only the
  // range check.
  const struct {
    const char* content;
    bool real;
    const char* message;
  } cases[] = {
      {"4294967708 panel x", false, "panel x must be from 0 to 1024, found 4294967708"},
      {"2147483647", false, "panel x must be from 0 to 1024, found 2147483647"},
      {"-1", false, "panel x must be from 0 to 1024, found -1"},
      {"-9223372036854775808", false, "panel x must be from 0 to 1024, found -9223372036854775808"},
      {"1e300", true, "speed must be from -200 to 200, found 1e300"},
      {"-200.5", true, "speed must be from -200 to 200, found -200.5"},
      {"9223372036854775808", true, "speed must be from -200 to 200, found 9223372036854775808"},
      {"1e400", true, "expected speed (a real number), found '1e400', which is out of range"},
      {"nan", true, "expected speed (a real number), found 'nan'"},
      {"-inf", true, "expected speed (a real number), found '-inf'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    TextReader reader("panel.txt", std::string("\r\n") + c.content + "\r\n");
    reader.readLine();
    try {
      if (c.real) {
        reader.readLineReal("speed", {-200, 200});
      } else {
        reader.readLineInteger("panel x", {0, 1024});
      }
      ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
      EXPECT_EQ(error.what(), std::string("panel.txt, line 2: ") + c.message);
    }
  }
  // Both ends of each range are accepted, so the bounds are inclusive, and 200.0 reads as the real
  // 200.
  TextReader edges("edges.txt", "0\n1024\n-200\n200.0\n");
  EXPECT_EQ(edges.readLineInteger("low", {0, 1024}), 0);
  EXPECT_EQ(edges.readLineInteger("high", {0, 1024}), 1024);
  EXPECT_EQ(edges.readLineReal("low", {-200, 200}), -200);
  EXPECT_EQ(edges.readLineReal("high", {-200, 200}), 200);
}

TEST(TextReader, OpensThroughTheDataTreeAndReportsMissingFiles) {
  testing::TempDir temp;
  temp.write("data/Game/fleet.dat", "4\r\n");
  const DataTree tree(temp.path());
  // The path is asked with backslashes and different letter case from data/Game/fleet.dat on disk,
  // and open still finds it.
  EXPECT_EQ(TextReader::open(tree, "\\DATA\\game\\FLEET.DAT").readLineInteger("ships", kAny), 4);

  try {
    TextReader::open(tree, "\\data\\game\\missing.dat");
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    // The message gives the asked path with forward slashes and no leading separator, and has no
    // line number.
    EXPECT_STREQ(error.what(), "data/game/missing.dat: file not found");
  }
  // The overload taking a filesystem path throws DataError for a missing file.
  EXPECT_THROW(TextReader::open(temp.path() / "missing.dat"), DataError);
  EXPECT_THROW(TextReader::open(temp.path() / "data"), DataError);  // a folder
}

TEST(WriteTextFile, WritesCrLfLinesOverTheOldFile) {
  testing::TempDir temp;
  const fs::path file = temp.write("profile.dat", "an older and longer profile\r\n");
  writeTextFile(file, {"Ann7", "", "12"});

  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Each string becomes one CR LF line, the empty one included, and nothing of the longer old
  // content remains.
  EXPECT_EQ(bytes, "Ann7\r\n\r\n12\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST(WriteTextFile, ReportsAFileThatCannotBeWritten) {
  testing::TempDir temp;
  const fs::path file = temp.path() / "missing-folder" / "profile.dat";
  try {
    writeTextFile(file, {"x"});
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    // The error names the full path it tried, as file.string() gives it.
    EXPECT_EQ(error.file(), file.string());
  }
}

}  // namespace
}  // namespace vx
