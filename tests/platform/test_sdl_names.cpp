/*
 * Checks that the game's own key and pad-control names agree with SDL's. Each key label must be a
 * name SDL turns into a scancode, and keyFromScancode must map that scancode back to the same key.
 * Pad buttons must be named as SDL names them, and axis halves as SDL's axis names.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "platform/pad_controls.h"
#include "platform/sdl/sdl_keys.h"

namespace vx {
namespace {

// The key map is read without SDL, so its names are our own table: it must
// say what SDL says, and name the key the window delivers.
TEST(SdlNames, EveryKeyLabelIsSdlsNameOfAScancodeThatGivesThatKey) {
  for (int i = 0; i < int(Key::Count); ++i) {
    const Key key = Key(i);
    // These four keys are skipped here because their labels are not SDL names; Comma is still
    // checked below by its scancode.
    if (key == Key::Shift || key == Key::Ctrl || key == Key::Alt || key == Key::Comma) continue;  // our own names
    const std::string label(keyLabel(key));
    const SDL_Scancode scancode = SDL_GetScancodeFromName(label.c_str());
    ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN) << label;
    EXPECT_EQ(keyFromScancode(scancode), key) << label;
  }
  for (const char* half : {"Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
                           "Keypad Enter"}) {
    // Each left and right modifier and the keypad Enter has no label of its own, so its scancode
    // must arrive as whatever key keyByName gives for the same SDL name.
    EXPECT_EQ(keyFromScancode(SDL_GetScancodeFromName(half)), keyByName(half)) << half;
  }
  EXPECT_EQ(keyFromScancode(SDL_SCANCODE_COMMA), Key::Comma);
}

TEST(SdlNames, PadControlsAreNamedAsSdlNamesTheButtonsAndAxes) {
  for (int button = 0; button < kPadButtonCount; ++button) {
    EXPECT_EQ(padControlName(PadControl(button)),
              SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button)));
  }
  for (int axis = 0; axis < int(PadAxis::Count); ++axis) {
    const std::string sdlName = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(axis));
    const AxisControls halves = axisControls(PadAxis(axis));
    // When both halves of an axis are the same control it carries SDL's bare name; otherwise the
    // minus and plus halves add '-' and '+' to it.
    if (halves.minus == halves.plus) {
      EXPECT_EQ(padControlName(halves.plus), sdlName);
    } else {
      EXPECT_EQ(padControlName(halves.minus), sdlName + "-");
      EXPECT_EQ(padControlName(halves.plus), sdlName + "+");
    }
  }
}

}  // namespace
}  // namespace vx
