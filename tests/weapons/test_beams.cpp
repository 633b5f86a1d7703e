/*
 * Tests beamArcCovers' firing sectors and beamStep on a two-ship duel. Ship 1 sits at (500, 400)
 * with heading 0 and four full emitters; ship 2 lies 200 units ahead, turned half a turn to face
 * it, with full shields and armour. A battle tick calls beamStep twice, once before the ship's
 * picture and once after, and the fixture's tick() repeats that pair with the flags beamStep
 * reads. The cases cover which emitter starts, drain and recharge, how damage passes through
 * shield, armour and hull, aimed subsystem hits, range and visibility gating, and the volley
 * sound.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "state/named_classes.h"
#include "support/game_fixture.h"
#include "weapons/beams.h"
#include "state/beam_arcs.h"

namespace vx {
namespace {

// The report line ship 1 is expected to show in ReportLines[4] when its target is beyond beam
// range.
constexpr std::string_view kOutOfRange = "We are not in range to fire beam weapons";

// Each case checks one bearing against one arc code, so the table pins both edges of a sector. For
// arc 8, 32 is inside and 32.5 is not. Arc 20 excludes 48 but includes 31 and 65. Codes 0, 25, 27
// and 255 cover every bearing.
TEST(BeamArcs, ArcCodesOpenTheirSectorsWithBoundsOnBothSides) {
  struct Case {
    int arcCode;
    double bearing;
    bool covered;
  };
  const Case cases[] = {
      {1, 64, true},  {2, 64, true},   {5, 64, false},  // 64 closes sector 1 and opens sector 2
      {8, 32, true},  {8, 32.5, false}, {8, 224, true}, {8, 255.9, true},
      {4, 100, false}, {4, 200, true},
      {26, 128, false}, {26, 160, true}, {26, 40, true},
      {20, 48, false}, {20, 31, true},  {20, 65, true},  // all but sector 1
      {17, 191, true}, {17, 193, false},
      {0, 123, true},  {25, 123, true},  {27, 200, true}, {255, 7, true},  // all round
  };
  for (const Case& c : cases)
    EXPECT_EQ(beamArcCovers(c.arcCode, c.bearing), c.covered) << "arc " << c.arcCode << " at " << c.bearing;
}

// Ship 1 at the centre, heading 0 (along +x), faces ship 2 200 units ahead;
// ship 2 faces back, so it shows ship 1 its bow shield.
class BeamStepTest : public ::testing::Test {
 protected:
  // Worked numbers: drain is 400 / 40 = 10 a tick, so a full emitter empties in 40 ticks. Recharge
  // is maxCharge / pulseRecharge = 400 / 800 = 0.5 per call, which is 1.0 per tick.
  static constexpr int kMaxCharge = 400;  // 10 a tick
  static constexpr double kDrain = kMaxCharge / 40.0;
  // An emitter that stops is emptied and then recharges in both calls of the tick.
  static constexpr double kRechargedOnStop = 2 * kMaxCharge / 800.0;

  BeamStepTest() {
    form.Draw.setMode(1024, 768);
    form.ShipCount = 2;
    Tlod& ship = own();
    // The first constructor argument is the heading. Ship 1 gets 0, pointing along +x; ship 2 gets
    // 128, half a turn, so it faces back at ship 1.
    ship = Tlod(0, 255, 500, 400);
    ship.side = 1;
    ship.hull = 1000;
    ship.hullPct = 10;
    ship.target = 2;
    ship.factionCode = 1;
    ship.hasBeams = 1;
    ship.beamCount = 4;
    ship.pulseRecharge = 800;
    for (int i = 1; i <= ship.beamCount; ++i) {
      ship.beamMaxCharge[i] = kMaxCharge;
      ship.beamCharge[i] = kMaxCharge;
      ship.beamState[i] = kIntact;
    }
    Tlod& other = target();
    other = Tlod(128, 255, 700, 400);
    other.side = 2;
    other.radius = 30;
    other.hull = 1000;
    other.hullPct = 10;
    other.armour = 500;
    // Every shield facing starts at 400, so the expected values hold whichever facing beamStep
    // strikes.
    other.shield.fill(400);
    other.shieldPct.fill(4);
  }

  Tlod& own() { return form.Ships[1]; }
  Tlod& target() { return form.Ships[2]; }

  // Both calls of a battle tick, around the ship's picture.
  void tick(int ticks = 1) {
    for (int t = 0; t < ticks; ++t) {
      // Both flags are set again on every tick. beamPassPending opens the pass, and
      // beamBeforeSprite separates the call before the ship's picture from the call after it.
      own().beamPassPending = 1;
      own().beamBeforeSprite = 1;
      beamStep(form, 1);
      own().beamBeforeSprite = 0;
      beamStep(form, 1);
    }
  }
  // One emitter already firing, no new volleys.
  void fireOnlyEmitterOne() {
    // Marks emitter 1 as already mid-beam and disables new volleys, so no other emitter starts and
    // each tick's effects come from emitter 1 alone.
    own().beamFiring[1] = 1;
    own().fireBeams = 0;
  }

  testing::HeadlessGame game;
  TForm1& form = game.form;
};

// On the first tick nothing starts. Emitter 1's aft arc misses a target dead ahead, 2 is
// inoperative, 3 is still under charge, and 4's state 9 is capped to destroyed.
TEST_F(BeamStepTest, OneEligibleEmitterStartsPerTickLowestFirst) {
  own().fireBeams = 1;
  own().beamArc[1] = 3;                      // aft only: the target is dead ahead
  own().beamState[2] = kInoperative;
  own().beamCharge[3] = kMaxCharge - 6;      // still short of the last 5 after this tick's recharge
  own().beamState[4] = 9;                    // capped to destroyed, so out of action
  tick();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(own().beamFiring[i], 0) << i;
  EXPECT_EQ(own().beamState[4], kDestroyed);

  own().beamState[2] = own().beamState[4] = kIntact;
  // Once all four can fire, only the lowest-numbered emitter starts each tick, and each start sets
  // Delays.beams to 20. The next tick picks emitter 2, not 3.
  own().beamArc[1] = 1;
  own().beamCharge[3] = kMaxCharge;
  tick();
  EXPECT_EQ(own().beamFiring[1], 1);
  EXPECT_EQ(own().beamFiring[2], 0) << "one emitter a tick";
  EXPECT_GE(own().beamImpactEmitter, 1);
  EXPECT_LE(own().beamImpactEmitter, 20);
  EXPECT_EQ(form.Delays.beams, 20);
  tick();
  EXPECT_EQ(own().beamFiring[2], 1);
  EXPECT_EQ(own().beamFiring[3], 0);
}

// Emitter 1 drains 10. Emitter 2, shown over the hull, drains twice, so 20. The facing shield
// loses the sum: 400 − 30 = 370.
TEST_F(BeamStepTest, EmittersShownOverTheHullDrainTwiceATick) {
  own().beamFiring[2] = 1;
  own().beamShown[2] = 1;
  fireOnlyEmitterOne();
  tick();
  EXPECT_DOUBLE_EQ(own().beamCharge[1], kMaxCharge - kDrain);
  EXPECT_DOUBLE_EQ(own().beamCharge[2], kMaxCharge - 2 * kDrain);
  EXPECT_DOUBLE_EQ(target().shield[1], 400 - 3 * kDrain);
}

TEST_F(BeamStepTest, DamageGoesThroughShieldArmourAndHullByVisibility) {
  struct Case {
    const char* what;
    byte aimedAt;
    int opacity;
    std::string_view className;
    double shield, armour;
    double shieldAfter, armourAfter, hullAfter;
  };
  // At full opacity, damage equal to one drain (10) goes to the shield first, then the armour,
  // then the hull. Aiming at a subsystem halves the hull damage to 5. Opacity 100 bypasses shields
  // unless the target is a Falchion. Opacity exactly 250 triggers neither rule, so nothing
  // changes.
  const Case cases[] = {
      {"shield takes it", 0, 255, "", 400, 500, 400 - kDrain, 500, 1000},
      {"armour once the shield is down", 0, 255, "", 0, 500, 0, 500 - kDrain, 1000},
      {"hull once armour is gone", 0, 255, "", 0, 0, 0, 0, 1000 - kMaxCharge / 40.0},
      {"aimed at a subsystem: half", 4, 255, "", 0, 0, 0, 0, 1000 - kMaxCharge / 80.0},
      {"cloaked: shields are no use", 0, 100, "", 400, 500, 400, 500 - kDrain, 1000},
      {"cloaked Falchion keeps shields", 0, 100, special::kFalchion, 400, 500, 400 - kDrain, 500, 1000},
      {"exactly 250: neither rule", 0, 250, "", 400, 500, 400, 500, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own().targetSubsystem = c.aimedAt;
    // Every field a case depends on is reset first, so no damage or charge carries over from the
    // previous case.
    own().beamCharge[1] = kMaxCharge;
    target().opacity = byte(c.opacity);
    target().className = c.className;
    target().shield[1] = c.shield;
    target().armour = c.armour;
    target().hull = 1000;
    fireOnlyEmitterOne();
    tick();
    EXPECT_DOUBLE_EQ(target().shield[1], c.shieldAfter);
    EXPECT_DOUBLE_EQ(target().armour, c.armourAfter);
    EXPECT_DOUBLE_EQ(target().hull, c.hullAfter);
    if (c.className == special::kFalchion) {
      EXPECT_EQ(target().opacity, 200) << "the beam reveals it";
    }
  }
}

// Counts launcher hits by summing every launcher state in every torpedo group, treating each state
// value as that many hits.
int launcherHits(const Tlod& ship) {
  int hits = 0;
  for (const TorpedoGroup& group : ship.torpedoGroups)
    for (const byte state : group.launcherState) hits += state;
  return hits;
}

// With no shield or armour, the aimed beam takes 5 from the hull on each of 41 ticks. Launcher
// hits only land on ticks 39–41, adding 2 + 4 each time, for 18 in total. On tick 41 the charge
// falls below zero and the beam ends. The emitter is then emptied and recharged by both calls,
// ending at 1.0.
TEST_F(BeamStepTest, AnAimedBeamResolvesHitsOnlyOnItsLastTicks) {
  own().targetSubsystem = 1;  // launchers: damage level + 4 hits each time
  target().shield.fill(0);
  target().armour = 0;
  fireOnlyEmitterOne();
  tick(38);
  EXPECT_EQ(launcherHits(target()), 0);
  EXPECT_DOUBLE_EQ(target().hull, 1000 - 38 * 5);
  // The drain covers what is left from the 39th tick on; the charge runs to
  // below zero on the 41st, which ends the beam.
  tick(3);
  EXPECT_EQ(launcherHits(target()), 3 * (2 + 4));
  EXPECT_EQ(own().beamFiring[1], 0);
  EXPECT_DOUBLE_EQ(own().beamCharge[1], kRechargedOnStop) << "emptied, then recharged by both calls";
  EXPECT_DOUBLE_EQ(target().hull, 1000 - 41 * 5);
}

TEST_F(BeamStepTest, BeamsStopWhenTheTargetDies) {
  target().shield.fill(0);
  target().armour = 0;
  // A 5-point hull takes 10 damage and is clamped to 0, and the death of the target stops the beam
  // in the same tick.
  target().hull = 5;
  fireOnlyEmitterOne();
  tick();
  EXPECT_EQ(target().hull, 0) << "clamped at zero";
  EXPECT_EQ(own().beamFiring[1], 0);
  EXPECT_DOUBLE_EQ(own().beamCharge[1], kRechargedOnStop);
}

TEST_F(BeamStepTest, RangeAndVisibilityGateTheVolleyAndShipOneHearsWhy) {
  struct Case {
    const char* what;
    byte zoom;
    double distance;
    int targetOpacity;
    byte sensorVisible;
    bool fires, reported;
  };
  // Range is 2000 at zoom 1 and 1000 at zoom 2, with the exact edge still inside. A cloaked target
  // (opacity 40) is fired on only if it shows on sensors. A hidden target never produces the
  // out-of-range report, even when it is out of range.
  const Case cases[] = {
      {"at the edge of range", 1, 2000, 255, 0, true, false},
      {"just beyond", 1, 2000.5, 255, 0, false, true},
      {"zoomed out, range shrinks", 2, 1000.5, 255, 0, false, true},
      {"zoomed out, in range", 2, 1000, 255, 0, true, false},
      {"cloaked but on sensors", 1, 500, 40, 1, true, false},
      {"cloaked and hidden", 1, 500, 40, 0, false, false},
      {"cloaked out of range: no report", 1, 3000, 40, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own().beamFiring.fill(0);
    own().beamCharge.fill(kMaxCharge);
    own().fireBeams = 1;
    form.ReportLines.fill("");
    form.Delays.beams = 0;
    form.ZoomLevel = c.zoom;
    target().x = own().x + c.distance;
    target().opacity = byte(c.targetOpacity);
    target().sensorVisible = c.sensorVisible;
    // Only the before-picture call is made, so fires and reports come from a single beamStep call.
    own().beamPassPending = own().beamBeforeSprite = 1;
    beamStep(form, 1);
    EXPECT_EQ(own().beamFiring[1], c.fires);
    EXPECT_EQ(form.Delays.beams, c.fires ? 20 : 0);
    EXPECT_EQ(form.ReportLines[4] == kOutOfRange, c.reported);
  }
}

TEST_F(BeamStepTest, EmptyEmittersRechargeUnlessHeldByStasis) {
  struct Case {
    byte side;
    std::string_view className;
    bool stasis;
    double gained;  // two calls a tick, 400 / 800 each
  };
  // An empty emitter gains 1.0 a tick. Stasis on its side holds it at 0, but a Tessel on side 1
  // keeps charging under stasis. On side 2 a Tessel is held like any other ship. The inoperative
  // emitter 2 never charges.
  const Case cases[] = {
      {1, "", false, 1.0},
      {1, "", true, 0},
      {1, special::kTessel, true, 1.0},  // its own field does not hold it
      {2, special::kTessel, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << int(c.side) << " " << c.className << " stasis " << c.stasis);
    own().side = c.side;
    own().className = c.className;
    form.SideInStasis.fill(0);
    form.SideInStasis[c.side] = c.stasis;
    own().beamCharge[1] = 0;
    own().beamState[2] = kInoperative;
    own().beamCharge[2] = 0;
    tick();
    EXPECT_DOUBLE_EQ(own().beamCharge[1], c.gained);
    EXPECT_EQ(own().beamCharge[2], 0) << "an emitter out of action does not charge";
  }
}

TEST_F(BeamStepTest, AVolleyPlaysTheFactionSound) {
  form.SoundOn = 1;
  // A sound plays only on a tick when a new emitter starts. Once fireBeams is off, the count stays
  // at 2 even though an emitter may still be firing.
  own().fireBeams = 1;
  tick();
  EXPECT_EQ(testing::timesPlayed(form, "Phaser"), 1);
  tick();  // the next emitter starts
  EXPECT_EQ(testing::timesPlayed(form, "Phaser"), 2);
  own().fireBeams = 0;
  tick();
  EXPECT_EQ(testing::timesPlayed(form, "Phaser"), 2);
}

}  // namespace
}  // namespace vx
