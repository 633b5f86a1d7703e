#pragma once
// Ship 1 aims at ship 2, 200 units east of it; ship 3 stands by to the south.
// All are sound, fully shown, shielded and at rest. Ship 1 gets one forward
// launcher group and one forward pulse cannon group on demand; tests then put
// shots where they need them and run a weapon step.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "weapons/pulse.h"
#include "weapons/torpedoes.h"

namespace vx {

class ProjectileTest : public ::testing::Test {
 public:
  static constexpr int kShield = 500;
  static constexpr int kWarheadDamage = 20;  // standard warheads; tripled on a hit
  static constexpr int kBoltDamage = 5;

 protected:
  ProjectileTest() {
    form.ShipCount = 3;
    shooter() = soundShip(1, 500, 300);
    target() = soundShip(2, 700, 300);
    bystander() = soundShip(2, 500, 600);
    shooter().target = 2;
  }

  static Tlod soundShip(byte side, double x, double y) {
    Tlod ship(0, 255, x, y);
    ship.side = side;
    ship.hull = ship.armour = 1000;
    ship.hullPct = ship.armourPct = 10;
    ship.shield.fill(kShield);
    ship.radius = 20;
    ship.engineState = kIntact;
    return ship;
  }

  // Group 1 of ship 1: launchers of `slots` loaded tubes each, standard
  // warheads selected; the special kind reloads twice as fast.
  TorpedoGroup& armTorpedoes(int launchers, int slots, int stock = 10) {
    Tlod& ship = shooter();
    ship.hasTorpedoes = 1;
    ship.torpedoKind = 2;
    ship.torpedoStock[1] = ship.torpedoStock[2] = stock;
    ship.torpedoFlightTime = 100;
    TorpedoGroup& group = ship.torpedoGroups[1] = {};
    group.present = 1;
    group.damage[1] = 2 * kWarheadDamage;
    group.damage[2] = kWarheadDamage;
    group.launcherCount = byte(launchers);
    group.speed = 5;
    for (int j = 1; j <= launchers; ++j) {
      group.launcherState[j] = kIntact;
      group.slotCount[j] = byte(slots);
      for (TorpedoSlot& slot : group.slots[j]) {
        slot.ready = 1;
        slot.reloadTime[1] = 30;
        slot.reloadTime[2] = 60;
      }
    }
    return group;
  }

  // A torpedo of ship 1 in flight at (x, y), flying at ship `at`, from the
  // only tube of group 1.
  TorpedoSlot& torpedoAt(double x, double y, double heading, int at = 2) {
    return flying(armTorpedoes(1, 1).slots[1][1], x, y, heading, at);
  }
  static TorpedoSlot& flying(TorpedoSlot& slot, double x, double y, double heading, int at) {
    slot.ready = 0;
    slot.inFlight = 1;
    slot.slotTarget = byte(at);
    slot.slotKind = 2;
    slot.slotX = x;
    slot.slotY = y;
    slot.slotHeading = heading;
    return slot;
  }

  // Group 1 of ship 1: `cannons` cannons of one charged shot each.
  PulseGroup& armCannons(int cannons = 1) {
    Tlod& ship = shooter();
    ship.hasPulse = 1;
    ship.pulseRecharge = 100;
    PulseGroup& group = ship.pulseGroups[1] = {};
    group.present = 1;
    group.boltDamage = kBoltDamage;
    group.cannonCount = byte(cannons);
    group.boltSpeed = 8;
    for (int j = 1; j <= cannons; ++j) {
      group.cannonState[j] = kIntact;
      group.shotCount[j] = 1;
      group.slots[j][1].ready = 1;
      group.slots[j][1].reloadTime = 10;
      group.slots[j][1].reloadProgress = 10;
    }
    return group;
  }

  // A bolt of ship 1 in flight at (x, y).
  PulseSlot& boltAt(double x, double y, byte heading = 0) {
    PulseSlot& slot = armCannons().slots[1][1];
    slot.ready = 0;
    slot.inFlight = 1;
    slot.slotX = x;
    slot.slotY = y;
    slot.slotHeading = heading;
    return slot;
  }

  void torpedoTick() {
    torpedoArcTest(form, 1);
    torpedoStep(form, 1);
  }
  void pulseTick() {
    torpedoArcTest(form, 1);
    pulseStep(form, 1);
  }

  Tlod& shooter() { return form.Ships[1]; }
  Tlod& target() { return form.Ships[2]; }
  Tlod& bystander() { return form.Ships[3]; }

  testing::HeadlessGame game;
  TForm1& form = game.form;
};

}  // namespace vx
