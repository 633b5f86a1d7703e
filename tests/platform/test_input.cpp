/*
 * Tests key naming and InputState, which tracks which keys are down, maps numbered buttons and the
 * four directions onto keys, counts presses per tick and collects typed text. endTick is the
 * boundary between ticks: presses and quick taps count only for the tick they happen in, while
 * keys still held stay down.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace vx {
namespace {

// keyByName accepts every keyName and keyLabel, plus other spellings, without regard to case; for
// example, 'Right Ctrl' reaches the single Ctrl key. Names outside the key set give nullopt.
TEST(KeyNames, EveryKeyRoundTripsAndLookupIgnoresCase) {
  for (int i = 0; i < int(Key::Count); ++i) {
    const Key key = Key(i);
    EXPECT_EQ(keyByName(keyName(key)), key) << keyName(key);
  }
  EXPECT_EQ(keyByName("q"), Key::Q);
  EXPECT_EQ(keyByName("7"), Key::D7);
  EXPECT_EQ(keyByName("num5"), Key::Num5);
  EXPECT_EQ(keyByName("PAGEDOWN"), Key::PageDown);
  EXPECT_EQ(keyByName("f12"), Key::F12);
  EXPECT_EQ(keyByName("keypad 5"), Key::Num5) << "the key map's names too";
  EXPECT_EQ(keyByName("Escape"), Key::Esc);
  EXPECT_EQ(keyByName("Right Ctrl"), Key::Ctrl);
  for (int i = 0; i < int(Key::Count); ++i) EXPECT_EQ(keyByName(keyLabel(Key(i))), Key(i)) << keyLabel(Key(i));
  for (const char* unknown : {"", "Num10", "F13", "Keypad 10", "AB", ","}) {
    EXPECT_EQ(keyByName(unknown), std::nullopt) << unknown;
  }
}

TEST(InputState, ButtonsAndDirectionsFollowTheirKeys) {
  const struct {
    int button;
    Key key;
  } bindings[] = {{1, Key::Num5}, {4, Key::Space}, {14, Key::D2}, {17, Key::D5},
                  {22, Key::Tab}, {26, Key::Esc},  {32, Key::F2}};
  // Each binding is pressed alone in a fresh InputState, so exactly one of buttons 1 to 32 must
  // read as pressed.
  for (const auto& binding : bindings) {
    InputState input;
    input.setKey(binding.key, true);
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(input.button(n), n == binding.button) << n;
  }

  InputState input;
  input.setKey(Key::Num8, true);
  input.setKey(Key::Num4, true);
  input.setKey(Key::Up, true);  // the arrows are buttons, not directions
  EXPECT_TRUE(input.up() && input.left());
  EXPECT_FALSE(input.down() || input.right());
}

// Button numbers outside 1 to 32 read false even with every key down, and buttonKey gives
// Key::Count for them.
TEST(InputState, ButtonsOutsideTheTableAreNeverPressed) {
  InputState input;
  for (int i = 0; i < int(Key::Count); ++i) input.setKey(Key(i), true);
  EXPECT_FALSE(input.button(0));
  EXPECT_FALSE(input.button(33));
  EXPECT_FALSE(input.button(-1));
  EXPECT_EQ(InputState::buttonKey(33), Key::Count);
}

// pressed is true only in the tick of a fresh press. Repeated downs do not count again until a
// release comes between them.
TEST(InputState, APressCountsOnceForTheTickItHappensIn) {
  InputState input;
  input.setKey(Key::F12, true);
  input.setKey(Key::F12, true);  // auto-repeat
  EXPECT_TRUE(input.pressed(Key::F12));
  input.endTick();
  input.setKey(Key::F12, true);  // still held, repeating
  EXPECT_FALSE(input.pressed(Key::F12));
  EXPECT_TRUE(input.key(Key::F12));
  input.setKey(Key::F12, false);
  input.setKey(Key::F12, true);
  EXPECT_TRUE(input.pressed(Key::F12)) << "let go and pressed again";
}

TEST(InputState, TakeTextReturnsTypedTextOnce) {
  InputState input;
  input.addText("Vey");
  input.addText(" 7");
  EXPECT_EQ(input.takeText(), "Vey 7");
  EXPECT_EQ(input.takeText(), "");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// A key released before endTick still reads as down for that tick, so a tap shorter than a tick is
// not lost. Button 24 follows Enter here.
TEST(InputState, AQuickTapBetweenTwoTicksStillCountsForOneTick) {
  InputState input;
  input.setKey(Key::Enter, true);
  input.setKey(Key::Enter, false);  // let go before the tick sampled it
  EXPECT_TRUE(input.key(Key::Enter));
  EXPECT_TRUE(input.button(24));
  input.endTick();
  EXPECT_FALSE(input.key(Key::Enter));

  input.setKey(Key::Num8, true);  // held across ticks stays down
  input.endTick();
  EXPECT_TRUE(input.up());
}

}  // namespace
}  // namespace vx
