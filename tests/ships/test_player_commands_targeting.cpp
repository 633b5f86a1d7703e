/*
 * Checks the three targeting keys: U steps through the target's subsystems, T steps through ships,
 * and N picks the nearest enemy. A fully armed enemy has every subsystem, and each row strips some
 * of them to see which ones U passes over. pressAndLetGo adds a tick after each press so the
 * release is seen before the next press.
 */
#include "test_player_commands_fixture.h"

namespace vx {
namespace {

class Targeting : public PlayerCommandsTest {
 protected:
  // A target with tubes, cannons, beams and a cloak, so no subsystem is skipped.
  static Tlod fullyArmed(byte side, double x) {
    Tlod ship = soundShip(side, x, 300);
    ship.torpedoGroups[2].present = 1;
    ship.pulseGroups[4].present = 1;
    ship.hasBeams = ship.hasCloak = 1;
    return ship;
  }
  void pressAndLetGo(Key key) {
    press({key});
    tick();
  }
};

TEST_F(Targeting, NextSubsystemSkipsWhatTheTargetLacks) {
  struct Case {
    const char* what;
    int from, to;
    void (*strip)(Tlod&);
  };
  // Subsystems run from 0 to 9 and wrap. In these rows 1 is skipped when the tubes are gone and 9
  // when the cloak is, and a starbase without beams goes from 2 straight to 5.
  const Case cases[] = {
      {"armed", 0, 1, [](Tlod&) {}},
      {"armed, wraps", 9, 0, [](Tlod&) {}},
      {"no tubes", 0, 2, [](Tlod& t) { t.torpedoGroups[2].present = 0; }},
      {"no tubes, cannons or beams", 0, 4,
       [](Tlod& t) {
         t.torpedoGroups[2].present = t.pulseGroups[4].present = 0;
         t.hasBeams = 0;
       }},
      {"starbase without beams", 2, 5,
       [](Tlod& t) {
         t.className = "SB";
         t.hasBeams = 0;
       }},
      {"no cloak", 8, 0, [](Tlod& t) { t.hasCloak = 0; }},
  };
  for (const Case& c : cases) {
    enemy() = fullyArmed(2, 700);
    c.strip(enemy());
    own().targetSubsystem = byte(c.from);
    pressAndLetGo(Key::U);
    EXPECT_EQ(own().targetSubsystem, c.to) << c.what;
  }
  enemy() = fullyArmed(2, 700);
  own().targetSubsystem = 8;
  pressAndLetGo(Key::U);
  EXPECT_EQ(own().targetSubsystemName, "Cloaking device");
  EXPECT_EQ(form.ReportLines[4], "Targeting their Cloaking device.");

  own().sensorState = kDestroyed;
  pressAndLetGo(Key::U);
  EXPECT_EQ(own().targetSubsystem, 9) << "no sensors, no subsystem targeting";
}

TEST_F(Targeting, NextTargetOffersEveryLivingShipAndWrapsToTwo) {
  form.ShipCount = 5;
  form.Ships[2] = fullyArmed(2, 700);
  form.Ships[3] = soundShip(2, 800, 300);
  form.Ships[3].hull = 0;
  form.Ships[4] = soundShip(1, 900, 300);  // an ally is offered too
  form.Ships[5] = soundShip(2, 1000, 300);
  own().target = 4;
  own().targetSubsystem = 9;
  own().beamFiring[3] = 1;
  // From ship 4 the next living ship is 5. Changing target clears the beam firing flags and drops
  // a subsystem the new target lacks.
  pressAndLetGo(Key::T);
  EXPECT_EQ(own().target, 5);
  EXPECT_EQ(own().beamFiring[3], 0);
  EXPECT_EQ(own().targetSubsystem, 0) << "ship 5 has no cloak to aim at";
  EXPECT_EQ(own().targetSubsystemName, "Primary hull");

  own().targetSubsystem = 9;
  // Past the last ship the search wraps to 2, never to our own ship 1, and keeps subsystem 9
  // because ship 2 has a cloak.
  pressAndLetGo(Key::T);
  EXPECT_EQ(own().target, 2);
  EXPECT_EQ(own().targetSubsystem, 9);
  EXPECT_EQ(own().targetSubsystemName, "Cloaking") << "the short name on a new target";
  EXPECT_EQ(form.ReportLines[4], "");
  pressAndLetGo(Key::T);
  EXPECT_EQ(own().target, 4) << "the wreck is passed over";

  for (int n = 2; n <= 5; ++n) form.Ships[n].hull = 0;
  pressAndLetGo(Key::T);
  EXPECT_EQ(own().target, 4) << "with nothing alive the search ends where it began";
}

TEST_F(Targeting, NearestEnemyIsTheClosestLivingShipOfTheOtherSide) {
  form.ShipCount = 5;
  own().x = own().y = 0;
  form.Ships[2] = soundShip(2, 400, 300);  // 500 away
  form.Ships[3] = soundShip(1, 10, 0);     // nearest, but ours
  form.Ships[4] = soundShip(2, 30, 40);    // 50 away, a wreck
  form.Ships[4].hull = 0;
  form.Ships[5] = soundShip(2, 0, 99.6);   // 100 away, rounded
  own().target = 3;
  pressAndLetGo(Key::N);
  // Ship 3 is nearer but on our side and ship 4 is a wreck, so ship 5 at 100 beats ship 2 at 500.
  EXPECT_EQ(own().target, 5);
  // Distances are stored rounded under each ship's index, allies included.
  EXPECT_EQ(own().distanceTo[5], 100);
  EXPECT_EQ(own().distanceTo[3], 10);

  form.Ships[2].hull = form.Ships[5].hull = 0;
  own().target = 3;
  pressAndLetGo(Key::N);
  EXPECT_EQ(own().target, 3) << "no enemy left: the target stays";

  own().pursuit = 1;
  form.Ships[2].hull = 1000;
  pressAndLetGo(Key::N);
  EXPECT_EQ(own().target, 3) << "not while pursuing";
}

}  // namespace
}  // namespace vx
