#pragma once
// The main menu's setup map on the headless backend: menu pictures loaded, a
// generous budget, sound on so refusals and confirmations can be heard.
#include <vector>

#include "frontend/fleet_setup.h"
#include "frontend/setup_map.h"
#include "frontend/setup_map_layout.h"
#include "shell/form_create.h"
#include "ships/prestige_price.h"
#include "support/game_fixture.h"

namespace vx::testing {

struct SetupMap : HeadlessGame {
  SetupMap() {
    FormCreate(form);
    form.FrontEndState = 3;
    form.SoundOn = 1;
    form.Prestige = 1000000;
  }

  int cost(int code) const { return nactiprestige(form.files, code); }

  void fleets(const std::vector<int>& sideOne, const std::vector<int>& sideTwo) {
    setUpFleets(form, sideOne, sideTwo);
  }

  // One menu tick of the map with a left click at (x, y).
  void clickAt(int x, int y) {
    form.MouseX = x;
    form.MouseY = y;
    form.LeftClick = 1;
    setupMapTick(form);
    form.LeftClick = 0;
  }
  void clickOn(FleetPlace ship) {
    const Rect icon = shipIconRect(form, ship);
    clickAt((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
  }
  // Inside the setup area, on the player's or the enemy's part.
  void clickSide(int side) { clickAt(side == 1 ? 250 : 420, 400); }
};

}  // namespace vx::testing
