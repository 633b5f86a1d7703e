#pragma once
// Ship 1, the player's, at the centre of the view; ship 2, a computer
// captain of the other side, 600 units east of it, with ship 1 as its
// target. Both are sound and fully shielded, at rest, at zoom 1. Tests set
// only the fields they need and run one step, or the whole captain's turn.
#include <gtest/gtest.h>

#include <string_view>

#include "ai/ai_geometry.h"
#include "ai/ai_tick.h"
#include "ai/ship_ai.h"
#include "support/game_fixture.h"

namespace vx {

class AiTest : public ::testing::Test {
 protected:
  testing::HeadlessGame game;
  TForm1& form = game.form;

  AiTest() {
    form.SoundOn = 1;
    form.ZoomLevel = 1;
    form.ShipCount = 2;
    player() = soundShip(1, form.CentreX, form.CentreY);
    captain() = soundShip(2, form.CentreX + 600, form.CentreY);
    captain().heading = 128;  // facing ship 1
    player().target = 2;
    captain().target = 1;
  }

  // 1 % of hull, armour and every shield is 10; every part intact.
  static Tlod soundShip(byte side, double x, double y) {
    Tlod ship(0, 255, x, y);
    ship.side = side;
    ship.hull = ship.armour = 1000;
    ship.hullPct = ship.armourPct = 10;
    ship.shield.fill(1000);
    ship.shieldPct.fill(10);
    ship.radius = 30;
    ship.energy = ship.energyMax = 1000;
    ship.energySource = 10;
    ship.engineState = ship.sensorState = ship.cloakState = kIntact;
    ship.shieldEmitterState.fill(kIntact);
    ship.turnRate = 4;
    ship.maxSpeed = ship.maxSpeedCopy = 8;
    ship.factionCode = 1;
    return ship;
  }

  Tlod& player() { return form.Ships[1]; }
  Tlod& captain() { return form.Ships[2]; }

  // One step of ship n's turn, with the bearing worked out as the turn does.
  template <class Step>
  void step(Step run, int n = 2) {
    AiTick t{form, n, form.Ships[n], form.Ships[form.Ships[n].target]};
    t.bearing = relativeBearingTo(t.ship, t.target.x, t.target.y);
    run(t);
  }

  // Whole turns of ship n.
  void turns(int count, int n = 2) {
    for (int i = 0; i < count; ++i) shipAi(form, n);
  }

  int timesPlayed(std::string_view sound) const { return testing::timesPlayed(form, sound); }
};

}  // namespace vx
