#pragma once
// The main menu on the headless backend, logged in as a fresh player, with
// helpers to click and to read the drawn frame.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/main_menu.h"
#include "shell/form_create.h"
#include "support/game_fixture.h"

namespace vx::testing {

class MainMenu : public ::testing::Test {
 protected:
  MainMenu() {
    FormCreate(form);
    form.FrontEndState = 3;
    form.UserEdit.text = "Ann7";
    form.SoundLevel = 1;
    form.StandingPrestige = form.Prestige = 12000;
  }

  void tick() { mainMenuTick(form); }
  void clickAt(int x, int y) {
    form.MouseX = x;
    form.MouseY = y;
    form.LeftClick = 1;
    tick();
  }
  int played(std::string_view sound) const { return timesPlayed(form, sound); }

  // Drawn pixels in the rectangle (right and bottom exclusive) that pass the test.
  int countPixels(const Rect& area, const std::function<bool(int r, int g, int b)>& test) const {
    const Bitmap& surface = form.Draw.surface();
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const Rgb565 p = surface.at(x, y);
        count += test(red565(p), green565(p), blue565(p));
      }
    return count;
  }
  static bool isRed(int r, int g, int b) { return r > 180 && g < 70 && b < 70; }

  HeadlessGame game;
  TForm1& form = game.form;
};

}  // namespace vx::testing
