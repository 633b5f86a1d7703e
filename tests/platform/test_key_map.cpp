/*
 * Tests the key map: the list of actions and their default bindings to keys and pad controls, and
 * the text format read by readKeyMap and written by keyMapLines. It also covers loading that file
 * from a DataTree, and ControlMapper, which turns key, pad button and axis changes into changes of
 * the channels the game reads. A bad line is collected as a problem carrying its file and line
 * rather than thrown, and its action keeps the default bindings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/control_mapper.h"
#include "platform/key_map.h"
#include "platform/key_map_file.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

// Looks an action up by name in actions(). An unknown name throws, so a misspelt name in a test
// fails instead of indexing past the table.
std::size_t actionIndex(std::string_view name) {
  for (std::size_t i = 0; i < actions().size(); ++i)
    if (actions()[i].name == name) return i;
  throw std::invalid_argument(std::string(name));
}

// Joins the lines with CRLF after each one, as a file with a final line end would read.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(KeyMap, TheDefaultsAreTheGamesKeysAndSurviveTheirOwnFile) {
  const KeyMap defaults;
  for (std::size_t i = 0; i < actions().size(); ++i) {
    const Action& action = actions()[i];
    ASSERT_FALSE(defaults.bindings(i).empty()) << action.name;
    // Every action is first bound to the key the game has always read for it,
    // except the help page, whose channel is a key nobody presses for it.
    if (action.name == "controls_help") continue;
    EXPECT_EQ(defaults.bindings(i).front(), Control(action.channel)) << action.name;
  }
  // Writing the defaults with keyMapLines and reading them back must give no problems and an equal
  // map.
  const KeyMapReading reread = readKeyMap(joined(keyMapLines(defaults)), "keymap.txt");
  EXPECT_TRUE(reread.problems.empty()) << reread.problems.front().what();
  EXPECT_EQ(reread.map, defaults);
}

TEST(KeyMap, EachLineIsReadOrReportedWithItsLineAndTheDefaultStays) {
  const struct {
    std::string_view line;
    std::string_view action;
    std::string_view bound;    // the action's bindings afterwards
    std::string_view problem;  // "" when the line is good
  } cases[] = {
      {"speed_up = W", "speed_up", "W", ""},
      {"  SPEED_UP=keypad 8 ,  up  # comment", "speed_up", "Keypad 8, Up", ""},
      {"fire_beams = Space, pad:A, pad:righttrigger", "fire_beams", "Space, pad:a, pad:righttrigger", ""},
      {"switch_warheads = Right Shift", "switch_warheads", "Shift", ""},
      {"weapons_power_up = =", "weapons_power_up", "=", ""},
      {"full_stop = Comma, Num5, X, X", "full_stop", "Comma, Keypad 5, X", ""},
      {"# only a comment", "speed_up", "Keypad 8, I, pad:dpup, pad:lefty-", ""},
      {"speed_up Keypad 8", "speed_up", "Keypad 8, I, pad:dpup, pad:lefty-", "expected 'action = key, key'"},
      {"warp_nine = W", "warp", "Keypad 0, W, pad:leftstick", "unknown action 'warp_nine'"},
      {"warp = Keypad 10", "warp", "Keypad 0, W, pad:leftstick", "unknown key or pad control 'Keypad 10'"},
      {"warp = pad:z", "warp", "Keypad 0, W, pad:leftstick", "unknown key or pad control 'pad:z'"},
      {"warp = pad:", "warp", "Keypad 0, W, pad:leftstick", "unknown key or pad control 'pad:'"},
      {"warp =", "warp", "Keypad 0, W, pad:leftstick", "expected a key or pad control after '='"},
      {"warp = W,, P", "warp", "Keypad 0, W, pad:leftstick", "expected a key or pad control between the commas"},
      {"warp = A,B,C,D,E,F,G,H,I", "warp", "Keypad 0, W, pad:leftstick", "at most 8"},
      {"= W", "warp", "Keypad 0, W, pad:leftstick", "unknown action ''"},
      {"warp = \x01\xff", "warp", "Keypad 0, W, pad:leftstick", "unknown key or pad control '?" "?'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    // The file name, which contains a space, must come back unchanged in each problem.
    const KeyMapReading reading = readKeyMap("# key map\n\n" + std::string(c.line) + "\n", "my keys.txt");
    EXPECT_EQ(controlList(reading.map.bindings(actionIndex(c.action))), c.bound);
    if (c.problem.empty()) {
      EXPECT_TRUE(reading.problems.empty());
      continue;
    }
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].file(), "my keys.txt");
    EXPECT_EQ(reading.problems[0].line(), 3);
    EXPECT_NE(reading.problems[0].problem().find(c.problem), std::string::npos) << reading.problems[0].problem();
  }
}

// A repeated action counts as one problem on its own line, and the first binding stays.
TEST(KeyMap, ASecondLineForAnActionIsReportedAndTheFirstCounts) {
  const KeyMapReading reading = readKeyMap("tractor = G\r\ntractor = B\r\n", "k");
  EXPECT_EQ(controlList(reading.map.bindings(actionIndex("tractor"))), "G");
  ASSERT_EQ(reading.problems.size(), 1u);
  EXPECT_EQ(reading.problems[0].line(), 2);
}

// With no file present, loading returns the defaults and writes them at kKeyMapPath without a
// report. Once the player's file exists, good lines apply, and each bad line is reported through
// the callback with its file and line while its action keeps the defaults.
TEST(KeyMapFile, TheFirstRunWritesTheDefaultsAndALaterRunReadsThePlayersLines) {
  testing::TempDir dir;
  const DataTree userFiles(dir.path());
  std::vector<std::string> reports;
  // Collects messages instead of printing them, so the test can count them.
  const auto report = [&](const std::string& message) { reports.push_back(message); };

  EXPECT_EQ(loadKeyMapFile(userFiles, report), KeyMap{});
  const auto written = userFiles.find(kKeyMapPath);
  ASSERT_TRUE(written);
  EXPECT_TRUE(reports.empty());

  dir.write("data/keymap.txt", "cloak = C\nfire_salvo = Nowhere\n");
  const KeyMap read = loadKeyMapFile(userFiles, report);
  EXPECT_EQ(controlList(read.bindings(actionIndex("cloak"))), "C");
  EXPECT_EQ(read.bindings(actionIndex("fire_salvo")), KeyMap{}.bindings(actionIndex("fire_salvo")));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("keymap.txt, line 2: unknown key"), std::string::npos) << reports[0];
}

// The mapping below the window: keys and pad controls into the channels.
TEST(ControlMapper, AChannelIsDownWhileAnyOfItsControlsIsHeld) {
  ControlMapper mapper;
  mapper.setKeyMap(KeyMap{});
  using C = ChannelChange;
  using V = std::vector<ChannelChange>;
  // A channel changes only when its first control goes down or its last one comes up, so Num8 and
  // DpadUp together give one down and one up.
  EXPECT_EQ(mapper.change(Key::Num8, true), (V{C{Key::Num8, true}}));
  EXPECT_EQ(mapper.change(PadControl::DpadUp, true), V{}) << "already down";
  EXPECT_EQ(mapper.change(Key::Num8, false), V{}) << "the pad still holds it";
  EXPECT_EQ(mapper.change(PadControl::DpadUp, false), (V{C{Key::Num8, false}}));

  // One pad button serves two actions: continue after the quote, and fire.
  const V aDown = mapper.change(PadControl::A, true);
  EXPECT_EQ(aDown.size(), 2u);
  EXPECT_NE(std::ranges::find(aDown, C{Key::X, true}), aDown.end());
  EXPECT_NE(std::ranges::find(aDown, C{Key::Enter, true}), aDown.end());
  // releasePad lets go of every held pad control, which gives the two channel releases for A.
  EXPECT_EQ(mapper.releasePad().size(), 2u);

  // Sticks count past the threshold, each half on its own; triggers too.
  EXPECT_EQ(mapper.moveAxis(PadAxis::LeftX, -kPadAxisThreshold), V{});
  // Exactly the threshold is not enough; the axis must pass it. Swinging from -32768 to 32767
  // releases the left half (Num4) and presses the right half (Num6) in one call.
  EXPECT_EQ(mapper.moveAxis(PadAxis::LeftX, -32768), (V{C{Key::Num4, true}}));
  EXPECT_EQ(mapper.moveAxis(PadAxis::LeftX, 32767), (V{C{Key::Num4, false}, C{Key::Num6, true}}));
  EXPECT_EQ(mapper.moveAxis(PadAxis::LeftX, 0), (V{C{Key::Num6, false}}));
  EXPECT_EQ(mapper.moveAxis(PadAxis::RightTrigger, 30000), (V{C{Key::Space, true}}));
  EXPECT_EQ(mapper.moveAxis(PadAxis::LeftY, 30000), (V{C{Key::Num2, true}}));
  // The right trigger still holds Space and the left stick's lower half still holds Num2, so
  // releaseAll reports both.
  EXPECT_EQ(mapper.releaseAll().size(), 2u);

  // A rebound key drives its new action only; an unbound key drives nothing.
  KeyMap custom;
  custom.bind(actionIndex("fire_beams"), {Key::B});
  mapper.setKeyMap(custom);
  // Binding fire_beams to B alone moves its Space channel to B, so pressing Space itself now
  // changes nothing.
  EXPECT_EQ(mapper.change(Key::B, true), (V{C{Key::Space, true}}));
  EXPECT_EQ(mapper.change(Key::Space, true), V{});
}

}  // namespace
}  // namespace vx
