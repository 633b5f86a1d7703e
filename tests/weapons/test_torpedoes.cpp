/*
 * Runs ship 1's torpedo launchers through torpedoTick, which does the arc test and then one
 * torpedoStep. The tests cover launch headings, salvo and single fire, reloads from the magazine,
 * homing, hit selection and shield facings. They also cover piercing warheads, damage overflow,
 * impact points, stasis and the out-of-range report. Launchers are set up with armTorpedoes and
 * torpedoes placed with torpedoAt or flying, then the slots and ships are read back.
 */
#include <cmath>
#include <numbers>
#include <string_view>

#include "test_torpedoes_pulse_fixture.h"

namespace vx {
namespace {

constexpr std::string_view kOutOfRange = "We are not in range to fire torpedoes";
// Warheads do three times their standard damage on a hit: 3 × 20 = 60.
constexpr int kHit = 3 * ProjectileTest::kWarheadDamage;

using Torpedoes = ProjectileTest;

TEST_F(Torpedoes, TubesNearTheArcEdgeLaunchOffTheBearingTowardsTheAxis) {
  struct Case {
    int bearing;  // of the target, from ship 1's bow
    int launched; // -1: outside the forward arc, nothing leaves
  };
  // The forward arc spans bearings -31..31. Within 21 a torpedo launches on the bearing. Beyond
  // that the launch offset is the bearing less 21 in its own sign, so 22 gives 1 and 31 gives 10.
  // At 32 nothing leaves.
  for (const Case c : {Case{0, 0}, Case{21, 21}, Case{22, 1}, Case{-22, -1}, Case{31, 10}, Case{-31, -10},
                       Case{32, -1}, Case{-32, -1}}) {
    shooter().heading = 100;
    target().opacity = 60;  // locked on, but too faint to home on: the launch heading stays as it was
    // Converts 256-step heading units to radians and puts ship 2 1000 units out along ship 1's
    // heading plus the case bearing.
    const double angle = (100 + c.bearing) * 2 * std::numbers::pi / 256;
    target().x = shooter().x + 1000 * std::cos(angle);
    target().y = shooter().y + 1000 * std::sin(angle);
    TorpedoSlot& slot = armTorpedoes(1, 1).slots[1][1];
    shooter().fireSingle = 1;
    torpedoTick();
    const bool outside = c.bearing == 32 || c.bearing == -32;
    EXPECT_EQ(slot.inFlight, !outside) << c.bearing;
    if (!outside) {
      EXPECT_EQ(slot.slotHeading, byte(100 + c.launched)) << c.bearing;
    }
  }
}

TEST_F(Torpedoes, ASalvoFiresEveryWorkingLauncherAndSinglesTakeTurns) {
  TorpedoGroup& group = armTorpedoes(3, 2, 2);
  group.launcherState[2] = kInoperative;
  shooter().fireSalvo = 1;
  torpedoTick();
  EXPECT_EQ(group.slots[1][2].inFlight + group.slots[3][2].inFlight, 2) << "the highest tube of each launcher";
  // Tube 1 of launchers 1 and 3 stays loaded after the salvo, and the disabled launcher's top tube
  // never empties.
  EXPECT_EQ(group.slots[1][1].ready + group.slots[3][1].ready + group.slots[2][2].ready, 3);
  EXPECT_EQ(shooter().torpedoesFiredByPlayer, 2);
  EXPECT_EQ(form.SalvoKeyDelay, 10);

  shooter().fireSalvo = 0;
  shooter().fireSingle = 1;
  // Singles take turns over the working launchers: tube 1 of launcher 1, then of launcher 3,
  // skipping 2. The third single finds nothing loaded outside launcher 2.
  torpedoTick();
  EXPECT_EQ(group.slots[1][1].inFlight, 1);
  EXPECT_EQ(group.slots[3][1].inFlight, 0);
  torpedoTick();
  EXPECT_EQ(group.slots[3][1].inFlight, 1) << "round the group, past the disabled launcher";
  EXPECT_EQ(form.SingleKeyDelay, 10);
  torpedoTick();
  EXPECT_EQ(shooter().torpedoesFiredByPlayer, 4) << "launcher 2 never fires";
}

TEST_F(Torpedoes, TheSalvoAllotsReloadsFromTheMagazineAsItStoodAtTheStart) {
  // With a stock of 2 of the selected kind, only the first two of the three emptied tubes are
  // marked to reload, and the third stays empty.
  TorpedoGroup& group = armTorpedoes(3, 1, 2);
  shooter().fireSalvo = 1;
  torpedoTick();
  shooter().fireSalvo = 0;
  EXPECT_EQ(group.slots[1][1].reloadable, 1);
  EXPECT_EQ(group.slots[2][1].reloadable, 1);
  EXPECT_EQ(group.slots[3][1].reloadable, 0);
  EXPECT_EQ(shooter().torpedoStock[2], 0) << "both allotted warheads left the magazine on reloading";
  // Kind 2 reloads in 60 ticks. The 59 ticks after the firing tick complete it, and the two
  // allotted tubes are loaded.
  for (int t = 0; t < 59; ++t) torpedoTick();
  EXPECT_EQ(group.slots[1][1].ready + group.slots[2][1].ready + group.slots[3][1].ready, 2);
}

TEST_F(Torpedoes, ATubeReloadsByTheKindNowSelected) {
  struct Case {
    byte selected;
    int reloadTicks;
  };
  for (const Case c : {Case{1, 30}, Case{2, 60}}) {
    TorpedoSlot& slot = armTorpedoes(1, 1, 5).slots[1][1];
    slot.ready = 0;
    slot.reloadable = 1;
    slot.reloadCounter = 0;
    // 3 - selected gives the other of kinds 1 and 2.
    slot.slotKind = 3 - c.selected;  // the last torpedo was the other kind
    shooter().torpedoKind = c.selected;
    // Kind 1 reloads in 30 ticks and kind 2 in 60, so one tick short of that the tube is still
    // empty.
    for (int t = 1; t < c.reloadTicks; ++t) torpedoTick();
    EXPECT_EQ(slot.ready, 0) << int(c.selected);
    torpedoTick();
    EXPECT_EQ(slot.ready, 1) << int(c.selected);
    // The warhead comes from the stock of the selected kind, which drops from 5 to 4. The other
    // kind keeps its 5.
    EXPECT_EQ(shooter().torpedoStock[c.selected], 4) << int(c.selected);
    EXPECT_EQ(shooter().torpedoStock[3 - c.selected], 5) << int(c.selected);
  }
}

TEST_F(Torpedoes, HomingStopsOncePastTheTargetsDistanceOrWhenTheTargetVanishes) {
  struct Case {
    const char* what;
    double x;          // of the torpedo, 50 south of ship 2's line; the target is 200 east
    int aimAt;         // ship 1's present target
    byte cloaked, sensorVisible, opacity;
    double heading;    // after one tick, starting east (0)
  };
  for (const Case c : {Case{"short of the target", 600, 2, 0, 0, 255, 255},
                       Case{"past its distance", 750, 2, 0, 0, 255, 0},
                       Case{"a fading target", 600, 2, 0, 0, 95, 0},
                       Case{"cloaked but seen", 750, 2, 1, 1, 0, 255},
                       Case{"cloaked unseen", 600, 2, 1, 0, 0, 0},
                       Case{"ship 1 now aims at a nearer ship", 600, 3, 0, 0, 255, 0}}) {
    // Ship 3 is put 50 units south of ship 1. When it becomes the aim, it is nearer than the
    // torpedo.
    bystander().x = shooter().x;
    bystander().y = shooter().y + 50;
    target().cloaked = c.cloaked;
    target().sensorVisible = c.sensorVisible;
    target().opacity = c.opacity;
    shooter().target = byte(c.aimAt);
    TorpedoSlot& slot = torpedoAt(c.x, 350, 0);
    torpedoTick();
    // A heading of 255 means the torpedo turned one step north, towards ship 2 at (700, 300); 0
    // means it flew straight.
    EXPECT_EQ(slot.slotHeading, c.heading) << c.what;
  }
}

TEST_F(Torpedoes, OnlyTheTorpedosOwnTargetIsHit) {
  // The torpedo sits on ship 3, but it was fired at ship 2, so it flies through.
  TorpedoSlot& slot = torpedoAt(bystander().x, bystander().y, 0);
  torpedoTick();
  EXPECT_EQ(slot.inFlight, 1);
  EXPECT_EQ(bystander().hitKind, 0) << "passed through";

  shooter().target = 3;
  // Ship 1 switching to ship 3 does not retarget the torpedo. Coming from the west, it still
  // strikes ship 2 on its aft shield, shield[4].
  slot.slotX = target().x - 10;
  slot.slotY = target().y;
  torpedoTick();
  EXPECT_EQ(slot.inFlight, 0);
  EXPECT_EQ(target().shield[4], kShield - kHit) << "it still strikes the ship it was fired at";
  EXPECT_EQ(shooter().torpedoHitsByPlayer, 1);
}

TEST_F(Torpedoes, AShotExactlyBetweenTwoFacingsIsSpentWithoutDamage) {
  struct Case {
    int from;  // incoming direction relative to the target's heading
    int shield;
  };
  // Between the boundaries 32, 96, 160 and 224, the incoming directions fall on facings 1 (around
  // 0), 2, 4 and 3. A shot exactly on a boundary is used up with no damage.
  for (const Case c : {Case{0, 1}, Case{31, 1}, Case{32, 0}, Case{33, 2}, Case{96, 0}, Case{100, 4}, Case{160, 0},
                       Case{200, 3}, Case{224, 0}, Case{225, 1}}) {
    target() = soundShip(2, 700, 300);
    target().heading = 10;
    // Just beyond the target as seen from ship 1, so the torpedo no longer turns.
    TorpedoSlot& slot = torpedoAt(705, 300, (10 + c.from + 128) & 255);
    torpedoTick();
    EXPECT_EQ(slot.inFlight, 0) << c.from;
    for (int f = 1; f <= 4; ++f)
      EXPECT_EQ(target().shield[f], f == c.shield ? kShield - kHit : kShield) << c.from << " shield " << f;
  }
}

TEST_F(Torpedoes, PiercingWarheadsGoThroughShieldsExceptATessels) {
  struct Case {
    const char* shooterClass;
    const char* targetClass;
    byte aimedAt;  // ship 1's target subsystem; 5 is the energy source
    double shield, hull;
    byte hitKind;
  };
  constexpr const char* kWayfarer = "Endgame Wayfarer";
  constexpr const char* kTessel = "Tessel class BB-TS";
  // Standard warheads land on the shield. Wayfarer and Tessel shooters hit the hull and leave the
  // armour untouched. A Wayfarer aimed at subsystem 5 takes the hull to 0, but against a Tessel
  // target its shot stops at the shield.
  for (const Case c : {Case{"", "", 0, kShield - kHit, 1000, 2}, Case{kWayfarer, "", 0, kShield, 1000 - kHit, 4},
                       Case{kTessel, "", 0, kShield, 1000 - kHit, 4}, Case{kWayfarer, "", 5, kShield, 0, 4},
                       Case{kWayfarer, kTessel, 5, kShield - kHit, 1000, 2}, Case{"", kTessel, 0, kShield - kHit, 1000, 2}}) {
    target() = soundShip(2, 700, 300);
    target().className = c.targetClass;
    shooter().className = c.shooterClass;
    shooter().targetSubsystem = c.aimedAt;
    TorpedoSlot& slot = torpedoAt(690, 300, 0);
    torpedoTick();
    ASSERT_EQ(slot.inFlight, 0);
    EXPECT_EQ(target().shield[4], c.shield) << c.shooterClass << " at " << c.targetClass;
    EXPECT_EQ(target().hull, c.hull) << c.shooterClass << " at " << c.targetClass;
    EXPECT_EQ(target().armour, 1000) << c.shooterClass << " at " << c.targetClass;
    EXPECT_EQ(target().hitKind, c.hitKind) << c.shooterClass << " at " << c.targetClass;
  }
}

TEST_F(Torpedoes, WhatTheShieldCannotHoldGoesIntoArmourThenHull) {
  target().shield[4] = 10;
  target().armour = 30;
  TorpedoSlot& slot = torpedoAt(690, 300, 0);
  torpedoTick();
  ASSERT_EQ(slot.inFlight, 0);
  EXPECT_EQ(target().shield[4], 0);
  EXPECT_EQ(target().armour, 0);
  // The 60 damage breaks down as 10 to empty the shield and 30 to empty the armour. The remaining
  // 20 comes off the hull, leaving 980.
  EXPECT_EQ(target().hull, 1000 - (kHit - 10 - 30));
  EXPECT_EQ(target().hitKind, 3) << "judged by the armour before the overflow";
}

TEST_F(Torpedoes, TheImpactPointLiesWhereTheTorpedoStruck) {
  struct Case {
    double dx, dy;  // torpedo from the target's centre
    int angle;      // degrees, clockwise on screen from east
  };
  // Angles are degrees clockwise from east, with y growing downward. Distance is the rounded
  // length of the offset, so (10, 10) gives 45 and 14.
  for (const Case c : {Case{10, 0, 0}, Case{10, 10, 45}, Case{0, 10, 90}, Case{-10, 10, 135}, Case{-10, 0, 180},
                       Case{-10, -10, 225}, Case{0, -10, 270}, Case{10, -10, 315}}) {
    target() = soundShip(2, 700, 300);
    torpedoAt(700 + c.dx, 300 + c.dy, 0);
    // Ship 1 aims at a ship nearer than the torpedo, which therefore flies straight.
    bystander().y = shooter().y + 50;
    shooter().target = 3;
    torpedoTick();
    EXPECT_EQ(target().hitAngle, c.angle) << c.dx << "," << c.dy;
    EXPECT_EQ(target().hitDistance, std::lround(std::hypot(c.dx, c.dy))) << c.dx << "," << c.dy;
    EXPECT_NEAR(target().hitX, 700 + c.dx, 1) << c.dx << "," << c.dy;
    EXPECT_NEAR(target().hitY, 300 + c.dy, 1) << c.dx << "," << c.dy;
  }
}

TEST_F(Torpedoes, AFrozenShipsTorpedoesHangInPlaceUnlessItIsATessel) {
  for (const char* className : {"", "Tessel class BB-TS"}) {
    // An empty class name is an ordinary ship; the Tessel name marks the other pass.
    const bool tessel = *className != 0;
    shooter() = soundShip(1, 500, 300);
    shooter().target = 2;
    shooter().className = className;
    form.SideInStasis[1] = 1;
    TorpedoGroup& group = armTorpedoes(1, 2);
    TorpedoSlot& slot = flying(group.slots[1][2], 690, 300, 0, 2);
    TorpedoSlot& reloading = group.slots[1][1];
    reloading.ready = 0;
    reloading.reloadable = 1;
    torpedoTick();
    // In stasis, an ordinary ship's torpedo stays in flight at 690 and its reloading tube does not
    // count. A Tessel's torpedo moves its 5 units to 695, reaches ship 2 and scores, and its
    // reload counter advances.
    EXPECT_EQ(slot.inFlight, !tessel) << className;
    EXPECT_EQ(slot.slotX, tessel ? 695 : 690) << className;
    EXPECT_EQ(shooter().torpedoHitsByPlayer, tessel) << className;
    EXPECT_EQ(reloading.reloadCounter, tessel ? 1 : 0) << className;
    EXPECT_EQ(shooter().torpedoGroups[1].spin, 0) << className << ": stasis stops every spin";
  }
}

TEST_F(Torpedoes, ShipOneHearsATargetIsOutOfRangeOnce) {
  struct Case {
    byte zoom;
    double distance;
    bool report;
  };
  // The cases fit a range of 4000 divided by the zoom: 4001 at zoom 1 and 2001 at zoom 2 are out,
  // while 999 at zoom 4 is in. Out of range, the salvo launches nothing and ReportLines[4] carries
  // the warning.
  for (const Case c : {Case{1, 4000, false}, Case{1, 4001, true}, Case{2, 2001, true}, Case{4, 999, false}}) {
    form.ZoomLevel = c.zoom;
    form.ReportLines = {};
    target().x = shooter().x + c.distance;
    TorpedoSlot& slot = armTorpedoes(1, 1).slots[1][1];
    shooter().fireSalvo = 1;
    torpedoTick();
    EXPECT_EQ(slot.inFlight, !c.report) << c.distance << " at zoom " << int(c.zoom);
    EXPECT_EQ(form.ReportLines[4], c.report ? kOutOfRange : "") << c.distance << " at zoom " << int(c.zoom);
  }
  form.ZoomLevel = 1;
  form.ReportLines = {};
  // The warning already stands in ReportLines[2]. fireSalvo is still set from the last case, so
  // this tick tries again, but the warning is not added.
  form.ReportLines[2] = kOutOfRange;
  target().x = shooter().x + 4001;
  torpedoTick();
  EXPECT_EQ(form.ReportLines[4], "") << "not again while it is shown";
}

}  // namespace
}  // namespace vx
