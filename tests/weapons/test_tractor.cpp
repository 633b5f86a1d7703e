/*
 * Exercises tractorStep for ship 1 holding ship 2. The tests cover locking on an order or a held H
 * key, and what forbids or breaks a lock. They also cover what a released ship is left with, and
 * how a held ship's warp countdown and, for faction 5, its shield, armour and hull are drained.
 * The last test covers how the beam is drawn. reset rebuilds both ships between table cases, and
 * order gives the lock command for a single step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ships/test_player_commands_fixture.h"
#include "weapons/tractor.h"

namespace vx {
namespace {

// Ship 1 holds its target, ship 2, 200 units east of it; both sound, fully
// shown and with plenty of energy. Ship 2 sails at its top speed of 8.
class Tractor : public PlayerCommandsTest {
 protected:
  Tractor() { reset(); }

  void reset() {
    own() = soundShip(1, 500, 300);
    enemy() = soundShip(2, 700, 300);
    own().target = 2;
    enemy().speed = enemy().maxSpeed;
    enemy().shield.fill(100);
    form.ZoomLevel = 1;
  }

  void step() { tractorStep(form, 1); }

  // One tick with the order given, as the command step gives it.
  void order() {
    // tractorOrder is cleared after the step, so a second order toggles the beam off instead of
    // being seen again.
    own().tractorOrder = 1;
    step();
    own().tractorOrder = 0;
  }

  using Change = std::function<void(Tractor&)>;

 public:  // for the case tables' lambdas
  using PlayerCommandsTest::enemy;
  using PlayerCommandsTest::form;
  using PlayerCommandsTest::own;
};

TEST_F(Tractor, HoldingHLocksAndReleasesEveryTenTicks) {
  hold({Key::H});
  std::string active;
  for (int t = 0; t < 30; ++t) {
    tick();
    step();
    active += own().tractorActive ? '1' : '0';
  }
  // Holding H toggles the beam every ten ticks: on for ticks 0-9, off for 10-19, on again for
  // 20-29.
  EXPECT_EQ(active, std::string(10, '1') + std::string(10, '0') + std::string(10, '1'));
  EXPECT_EQ(timesPlayed("tractor"), 2) << "the hum starts with every lock";
}

TEST_F(Tractor, AnOrderLocksOnlyAShipInRangeWithEnergyAboveTen) {
  struct Case {
    const char* what;
    Change change;
    byte locks;
  };
  // At zoom 1 the range from the holder at 500 is 1000, inclusive; at zoom 2, 501 is already too
  // far. Energy must exceed 10, and an opacity of 150 on either ship forbids a lock.
  const Case cases[] = {
      {"ready", [](Tractor&) {}, 1},
      {"target exactly at range", [](Tractor& t) { t.enemy().x = 1500; }, 1},
      {"target beyond range", [](Tractor& t) { t.enemy().x = 1501; }, 0},
      {"range shrinks with the zoom", [](Tractor& t) { t.form.ZoomLevel = 2, t.enemy().x = 1001; }, 0},
      {"energy 11", [](Tractor& t) { t.own().energy = 11; }, 1},
      {"energy 10", [](Tractor& t) { t.own().energy = 10; }, 0},
      {"target destroyed", [](Tractor& t) { t.enemy().hull = 0; }, 0},
      {"holder fading", [](Tractor& t) { t.own().opacity = 150; }, 0},
      {"target fading", [](Tractor& t) { t.enemy().opacity = 150; }, 0},
      {"emitter destroyed", [](Tractor& t) { t.own().tractorState = kDestroyed; }, 0},
      {"installation", [](Tractor& t) { t.own().className = "TU"; }, 0},
      {"Falchion", [](Tractor& t) { t.own().className = "Falchion class BB-WS"; }, 0},
  };
  for (const Case& c : cases) {
    reset();
    c.change(*this);
    // Energy is read after the case's change, so the cost is measured from that case's own start.
    const int energy = own().energy;
    order();
    EXPECT_EQ(own().tractorActive, c.locks) << c.what;
    EXPECT_EQ(own().energy, energy - c.locks) << c.what << ": a held beam costs one unit a tick";
  }
  // Only the three locking rows play the sound.
  EXPECT_EQ(timesPlayed("tractor"), 3);
}

TEST_F(Tractor, TheBeamBreaksAndFreesItsTarget) {
  struct Case {
    const char* what;
    Change change;
    byte holds;
  };
  // A held beam breaks only once energy falls to 5, or opacity to 149, one below the 150 that
  // already forbids a lock. Released, ship 2 gets back its top speed of 8.
  const Case cases[] = {
      {"energy 6 keeps a beam it could not lock", [](Tractor& t) { t.own().energy = 6; }, 1},
      {"energy 5", [](Tractor& t) { t.own().energy = 5; }, 0},
      {"target beyond range", [](Tractor& t) { t.enemy().x = 1501; }, 0},
      {"target destroyed", [](Tractor& t) { t.enemy().hull = 0; }, 0},
      {"holder cloaking", [](Tractor& t) { t.own().opacity = 149; }, 0},
      {"target cloaking", [](Tractor& t) { t.enemy().opacity = 149; }, 0},
      {"emitter destroyed", [](Tractor& t) { t.own().tractorState = kDestroyed; }, 0},
  };
  for (const Case& c : cases) {
    reset();
    own().tractorActive = 1;
    enemy().speed = 0;  // the frame loop holds it
    c.change(*this);
    step();
    EXPECT_EQ(own().tractorActive, c.holds) << c.what;
    EXPECT_EQ(enemy().speed, c.holds ? 0 : 8) << c.what;
  }
}

TEST_F(Tractor, ACrippledCatchStaysStoppedWhenReleased) {
  struct Case {
    const char* what;
    byte engineState;
    double hull;  // 10 a percent
    double speedAfterRelease;
  };
  // With hullPct 10, a hull of 110 is 11 % and 109 is just below it. Below that, or with engines
  // destroyed, the released ship is left at speed 0.
  const Case cases[] = {
      {"healthy", kIntact, 1000, 8},
      {"hull at 11 %", kIntact, 110, 8},
      {"hull below 11 %", kIntact, 109, 0},
      {"engines destroyed", kDestroyed, 1000, 0},
  };
  for (const Case& c : cases) {
    reset();
    enemy().engineState = c.engineState;
    enemy().hull = c.hull;
    order();
    ASSERT_EQ(own().tractorActive, 1) << c.what;
    enemy().speed = 0;
    order();
    EXPECT_EQ(own().tractorActive, 0) << c.what;
    EXPECT_EQ(enemy().speed, c.speedAfterRelease) << c.what;
  }
}

TEST_F(Tractor, AHeldShipsWarpCountdownGainsATickBackEveryTick) {
  own().tractorActive = 1;
  enemy().warpEngageTimer = 5;
  for (int t = 0; t < 3; ++t) step();
  // Each held tick adds one to a running countdown, so 5 becomes 8 after three steps. After
  // release the countdown stays where it is.
  EXPECT_EQ(enemy().warpEngageTimer, 8);
  own().tractorActive = 0;
  step();
  EXPECT_EQ(enemy().warpEngageTimer, 8);

  enemy().warpEngageTimer = 0;
  own().tractorActive = 1;
  step();
  EXPECT_EQ(enemy().warpEngageTimer, 0) << "no countdown is started";
  EXPECT_EQ(enemy().shield[4], 100) << "only a Synthex beam drains";
}

TEST_F(Tractor, ASynthexBeamDrainsShieldThenArmourThenHull) {
  own().factionCode = 5;
  own().tractorActive = 1;
  enemy().shield[4] = 5;  // the aft shield looks back at the holder
  enemy().armour = 5;
  // Faction 5 drains 5 a tick from the facing shield, then the armour, then the hull: shield 5 to
  // 0, armour 5 to 0, then hull 1000 to 995 and 990.
  const double drained[][3] = {{0, 5, 1000}, {0, 0, 1000}, {0, 0, 995}, {0, 0, 990}};
  for (const auto& left : drained) {
    step();
    EXPECT_EQ(enemy().shield[4], left[0]);
    EXPECT_EQ(enemy().armour, left[1]);
    EXPECT_EQ(enemy().hull, left[2]);
  }
  EXPECT_EQ(enemy().shield[1] + enemy().shield[2] + enemy().shield[3], 300);
}

TEST_F(Tractor, ASynthexBeamDrainsTheFacingThatLooksAtTheHolder) {
  struct Case {
    byte heading;  // the holder lies straight west: 128 minus the heading
    int facing;
  };
  // Ship 1 lies due west, so the relative direction is 128 minus the heading. Heading 0 gives 128
  // and facing 4, 64 gives 64 and facing 2, 192 gives 192 and facing 3, and 128 gives 0 and facing
  // 1. Heading 96 gives 32, on the fore–starboard boundary, which drains fore.
  const Case cases[] = {{0, 4}, {64, 2}, {192, 3}, {128, 1}, {96, 1} /* between fore and starboard */};
  for (const Case& c : cases) {
    reset();
    own().factionCode = 5;
    own().tractorActive = 1;
    enemy().heading = c.heading;
    step();
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(enemy().shield[s], s == c.facing ? 95 : 100) << "heading " << int(c.heading) << " shield " << s;
  }
}

// Every lit pixel halfway between the ships, where all lines pass.
std::vector<Rgb565> litHalfway(const Bitmap& surface) {
  std::vector<Rgb565> lit;
  // Samples column x = 600, rows 280 to 320, halfway between the ships at 500 and 700 on y = 300.
  for (int y = 280; y <= 320; ++y)
    if (surface.at(600, y) != 0) lit.push_back(surface.at(600, y));
  return lit;
}

TEST_F(Tractor, LinesEndOnTheTargetInTheHoldersShades) {
  struct Case {
    byte faction;
    byte zoom;
    int radius;
    int halfSpot;  // how far from the target's centre the lines may end
  };
  // halfSpot bounds where the lines end: radius 30 allows 15, radius 60 only 20, and zoom 4
  // shrinks 30 to 5. With radius 0 the lines must end exactly at the centre.
  const Case cases[] = {{1, 1, 30, 15}, {1, 1, 60, 20}, {5, 4, 30, 5}, {5, 2, 0, 0}};
  form.Draw.setMode(1024, 768);
  for (const Case& c : cases) {
    reset();
    own().factionCode = c.faction;
    own().tractorActive = 1;
    enemy().radius = c.radius;
    form.ZoomLevel = c.zoom;
    const std::string what = "faction " + std::to_string(c.faction) + " zoom " + std::to_string(c.zoom);
    for (int t = 0; t < 20; ++t) {
      // The surface is cleared each tick, so only this step's lines are sampled.
      form.Draw.fill(colors::black);
      step();
      ASSERT_LE(std::abs(own().tractorLineX - 700), c.halfSpot) << what;
      ASSERT_LE(std::abs(own().tractorLineY - 300), c.halfSpot) << what;
      const std::vector<Rgb565> lit = litHalfway(form.Draw.surface());
      ASSERT_FALSE(lit.empty()) << what;
      const bool green = c.faction == 5;
      // Faction 5 draws green with no blue, other factions blue with no green, and no line has any
      // red.
      for (const Rgb565 p : lit) {
        ASSERT_EQ(red565(p), 0) << what;
        ASSERT_EQ(green565(p) == 0, !green) << what;
        ASSERT_EQ(blue565(p) == 0, green) << what;
      }
    }
  }
}

}  // namespace
}  // namespace vx
