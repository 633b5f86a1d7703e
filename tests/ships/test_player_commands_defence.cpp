/*
 * Exercises the player ship's defensive keys: shield reinforcement, moving power between weapons,
 * shields and engines, the cloak, and the temporal stasis field. Each test edits ship 1 or ship 2
 * of the fixture directly and drives keys through hold, press and tick. It then reads back ship
 * fields, form state, sound counts and the waiting report line at index 4. Each tick is one call
 * of playerCommands, so key repeats and fades are counted in whole ticks.
 */
#include "test_player_commands_fixture.h"

namespace vx {
namespace {

using Defence = PlayerCommandsTest;

TEST_F(Defence, ShieldReinforcementSpendsEnergyAndCanOverfillAnArc) {
  own().shield[1] = 1000;  // already full
  own().energy = 120;
  hold({Key::Up});
  tick(41);  // reinforces at ticks 0 and 20; at 40 the energy has run short
  // Each reinforcement moves 500 into the arc for 50 energy. Two of them take the arc from 1000 to
  // 2000 and the energy from 120 to 20, which is too little for a third.
  EXPECT_EQ(own().shield[1], 2000);
  EXPECT_EQ(own().energy, 20);
  EXPECT_EQ(timesPlayed("Beep"), 2);
  EXPECT_EQ(timesPlayed("Notavailable"), 1);
  EXPECT_EQ(form.ReportLines[4], "Not enough energy for shield reinforcement");
  // Twenty more held ticks reach the next repeat, which is refused again.
  tick(20);
  EXPECT_EQ(timesPlayed("Notavailable"), 2) << "a refused key buzzes at the repeat rate";
  release({Key::Up});
  tick();

  own().energy = 500;
  own().shieldEmitterState[2] = kInoperative;
  press({Key::Right, Key::Left});  // the refusal does not hold back the next arc
  EXPECT_EQ(own().shield[2], 0);
  // The arc that takes the transfer costs the same 50 energy for 500 as above.
  EXPECT_EQ(own().shield[3], 500);
  EXPECT_EQ(own().energy, 450);
  EXPECT_EQ(form.ReportLines[4], "This shield emitor is not functional and energy could not be transfered.");
}

TEST_F(Defence, PowerMovesWithinTheEnergySource) {
  // A source of 4 against the 2 + 1 already allotted leaves exactly one unit free.
  own().energySource = 4;
  own().powerWeapons = 2;
  own().powerEngines = 1;
  press({Key::Insert, Key::Home});  // one unit free: weapons take it first
  EXPECT_EQ(own().powerWeapons, 3);
  EXPECT_EQ(own().powerShields, 0);
  press({Key::End, Key::PageDown});
  EXPECT_EQ(own().powerShields, 0);
  EXPECT_EQ(own().powerEngines, 0);
  // Two of the four keys changed an allotment, and the beep count matches those two changes.
  EXPECT_EQ(timesPlayed("Beep"), 2);

  form.SideInStasis[1] = 1;
  press({Key::Delete});
  EXPECT_EQ(own().powerWeapons, 3) << "held by stasis";
}

TEST_F(Defence, TheCloakTogglesOnlyWhenFullyInOrOut) {
  own().hasCloak = 1;
  own().opacity = 250;
  form.ShipCount = 3;
  enemy().sensorStrength = 20;
  form.Ships[3] = soundShip(2, 900, 300);
  form.Ships[3].sensorStrength = 50;
  form.Ships[3].hull = 0;  // a wreck's sensors find nothing

  press({Key::Tab});
  EXPECT_EQ(own().cloaked, 1);
  EXPECT_EQ(own().sensorVisible, 0);
  // With the wreck's 50 left out, the strongest enemy sensor is 20, so the timer starts at 3000 -
  // 30 * 20 = 2400.
  EXPECT_EQ(own().cloakDetectTimer, 3000 - 30 * 20);
  EXPECT_EQ(timesPlayed("CloakDisengaged"), 1);
  EXPECT_EQ(own().opacity, 247);

  tick(20);
  press({Key::Tab});
  EXPECT_EQ(own().cloaked, 1) << "half faded out, no way back";
  tick(30);
  // Fading at 3 per tick, 247 less 20 + 1 + 30 ticks of fading comes to 94, and at that level Tab
  // can reverse the cloak.
  EXPECT_EQ(own().opacity, 94);

  press({Key::Tab});
  EXPECT_EQ(own().cloaked, 0);
  EXPECT_EQ(own().sensorVisible, 1);
  EXPECT_EQ(timesPlayed("CloakEngaged"), 1);
  press({Key::Tab});
  EXPECT_EQ(own().cloaked, 0) << "half faded in, no way back";
  tick(50);
  // Fading back in stops at 250.
  EXPECT_EQ(own().opacity, 250);

  own().cloaked = 1;
  own().opacity = 45;
  tick();
  EXPECT_EQ(own().opacity, 45) << "never fades quite away";
}

TEST_F(Defence, AFailedCloakDropsTheShipOutEvenWhilePaused) {
  own().hasCloak = own().cloaked = 1;
  own().opacity = 60;
  own().cloakState = kInoperative;
  form.Paused = 1;
  // The failure takes effect on a paused tick, forcing the ship out of cloak and playing the sound
  // once.
  tick();
  EXPECT_EQ(own().cloaked, 0);
  EXPECT_EQ(timesPlayed("CloakEngaged"), 1);
  own().opacity = 250;
  form.Paused = 0;
  press({Key::Tab});
  EXPECT_EQ(own().cloaked, 0) << "nor cloak again";
}

TEST_F(Defence, TemporalStasisStopsTheEnemyForTheClassesThatCarryIt) {
  struct Case {
    std::string_view className;
    int energy;
    bool created;
    int energyLeft;
  };
  // Augury fields cost 270 and Tessel fields 100, and each needs more energy than its cost. The
  // other class makes no field whatever its energy.
  const Case cases[] = {
      {"Augury class BB-TS", 271, true, 1},   {"Augury class BB-TS", 270, false, 270},
      {"Tessel class BB-TS", 101, true, 1},   {"Tessel class BB-TS", 100, false, 100},
      {"Falchion class BB-WS", 1000, false, 1000},
  };
  form.ShipCount = 3;
  form.Ships[3] = soundShip(1, 300, 300);
  // The stasis state, the timer and the report lines are reset for each case, so every row starts
  // without a field.
  for (const Case& c : cases) {
    form.SideInStasis = {};
    form.StasisTimer = 0;
    form.ReportLines = {};
    own().className = c.className;
    own().energy = c.energy;
    // Ship 3 is on side 1 with us, so only side 2 should stop.
    enemy().speed = form.Ships[3].speed = 5;
    enemy().tractorActive = 1;
    press({Key::Tab});
    EXPECT_EQ(form.SideInStasis[2], c.created) << c.className << " " << c.energy;
    EXPECT_EQ(own().energy, c.energyLeft) << c.className << " " << c.energy;
    EXPECT_EQ(form.StasisTimer, c.created ? 600 : 0) << c.className;
    EXPECT_EQ(enemy().speed, c.created ? 0 : 5) << c.className;
    EXPECT_EQ(enemy().tractorActive, c.created ? 0 : 1) << c.className;
    EXPECT_EQ(form.Ships[3].speed, 5) << "allies keep moving";
    EXPECT_EQ(form.ReportLines[4], c.created ? "TEMPORAL STASIS FIELD CREATED" : "") << c.className;
  }
  own().className = "Tessel class BB-TS";
  own().energy = 1000;
  form.SideInStasis[2] = 1;
  press({Key::Tab});
  EXPECT_EQ(own().energy, 1000) << "one field at a time";
}

}  // namespace
}  // namespace vx
