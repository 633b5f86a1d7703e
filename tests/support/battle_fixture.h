#pragma once
// A battle created from type codes, on the headless backend, ready to tick.
#include <vector>

#include "frontend/fleet_setup.h"
#include "setup/battle_creation.h"
#include "shell/form_create.h"
#include "support/game_fixture.h"

namespace vx::testing {

struct HeadlessBattle : HeadlessGame {
  HeadlessBattle(const std::vector<int>& sideOne, const std::vector<int>& sideTwo) {
    FormCreate(form);  // the permanent pictures and the menu's screen size
    setUpFleets(form, sideOne, sideTwo);
    assignTargetsAutomatically(form);
    vytvorlodezacnihru(form);
  }
};

}  // namespace vx::testing
