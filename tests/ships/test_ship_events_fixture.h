#pragma once
// Ship 1 and its target, both healthy and in plain sight, so that the event
// step has nothing to say until a test gives it a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "ships/ship_events.h"
#include "support/game_fixture.h"

namespace vx {

class ShipEventsTest : public ::testing::Test {
 protected:
  ShipEventsTest() { resetBattle(); }

  void resetBattle() {
    form.ShipCount = 2;
    own() = healthyShip(1, 0);
    target() = healthyShip(2, 300);
    own().target = 2;
    form.Latches = {};
    form.ReportLines = {};
    form.ReportTimers = {};
  }

  // Armour and hull percentages are tenths of the stored values.
  static Tlod healthyShip(byte side, double x) {
    Tlod ship(0, 255, x, 0);
    ship.side = side;
    ship.hull = ship.armour = 1000;
    ship.hullPct = ship.armourPct = 10;
    ship.energySource = 10;
    ship.energy = 100;
    ship.sensorState = kIntact;
    return ship;
  }

  void tick(int ticks = 1) {
    for (int t = 0; t < ticks; ++t) shipEvents(form);
  }

  int timesPlayed(std::string_view sound) const { return testing::timesPlayed(form, sound); }

  Tlod& own() { return form.Ships[1]; }
  Tlod& target() { return form.Ships[2]; }

  testing::HeadlessGame game;
  TForm1& form = game.form;
};

}  // namespace vx
