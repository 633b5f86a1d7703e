#pragma once
// Ship 1 (ours) and ship 2 (the enemy it targets), both sound and in open
// space; tests hold keys and run the command step one tick at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "ships/player_commands.h"
#include "support/game_fixture.h"

namespace vx {

class PlayerCommandsTest : public ::testing::Test {
 protected:
  PlayerCommandsTest() {
    form.SoundOn = 1;
    form.ShipCount = 2;
    own() = soundShip(1, 500, 300);
    form.Ships[2] = soundShip(2, 700, 300);
    own().target = 2;
  }

  // 1000 hull is 100 %; every part intact.
  static Tlod soundShip(byte side, double x, double y) {
    Tlod ship(0, 255, x, y);
    ship.side = side;
    ship.hull = 1000;
    ship.hullPct = 10;
    ship.energy = 1000;
    ship.energySource = 10;
    ship.engineState = ship.sensorState = ship.cloakState = kIntact;
    ship.shieldEmitterState.fill(kIntact);
    ship.turnRate = 4;
    ship.acceleration = 0.5;
    ship.maxSpeed = 8;
    ship.minSpeed = -8;
    ship.powerEngines = 3;
    return ship;
  }

  void hold(std::initializer_list<Key> keys, bool down = true) {
    for (Key key : keys) form.Input.setKey(key, down);
  }
  void release(std::initializer_list<Key> keys) { hold(keys, false); }
  void tick(int ticks = 1) {
    for (int t = 0; t < ticks; ++t) {
      playerCommands(form);
      form.Input.endTick();  // as the timer loop does after every tick
    }
  }
  // Keys held for exactly one tick.
  void press(std::initializer_list<Key> keys) {
    hold(keys);
    tick();
    release(keys);
  }
  // The report component moves the waiting line up to the newest shown one.
  void showPendingReport() {
    form.ReportLines[1] = form.ReportLines[4];
    form.ReportLines[4].clear();
  }

  int timesPlayed(std::string_view sound) const { return testing::timesPlayed(form, sound); }

  Tlod& own() { return form.Ships[1]; }
  Tlod& enemy() { return form.Ships[2]; }

  testing::HeadlessGame game;
  TForm1& form = game.form;
};

}  // namespace vx
