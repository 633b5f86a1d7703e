#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/controls_help.h"
#include "menu_fixture.h"

namespace vx::testing {
namespace {

// The page lists the bindings in force, not the defaults, and fits the
// panel, which scrolls to line 56 at most.
TEST_F(MainMenu, TheHelpKeyShowsTheControlsAsTheyAreBoundNow) {
  KeyMap map;
  for (std::size_t i = 0; i < actions().size(); ++i)
    if (actions()[i].name == "fire_beams") map.bind(i, {Key::B, PadControl::RightTrigger});
  form.Input.setKeyMap(map);
  form.Input.controlChanged(Key::F1, true);
  tick();

  const auto shown = [&](std::string_view line) {
    return std::ranges::find(form.TextLines, std::string(line)) != form.TextLines.end();
  };
  EXPECT_TRUE(shown("Fire beams; skips a screen: B, pad:righttrigger"));
  EXPECT_TRUE(shown("Speed up: Keypad 8, I, pad:dpup, pad:lefty-"));
  EXPECT_LE(form.TextLineCount, 56);
  EXPECT_EQ(form.TextLineCount, int(controlsHelpLines(map).size()));
}

}  // namespace
}  // namespace vx::testing
