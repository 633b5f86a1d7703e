// Steps 6 to 18 of a captain's turn: stasis, ramming, pursuit, retreat,
// calls for help, the closing warp, and choosing orders and subsystems.
#include <set>
#include <string>

#include "ai/ai_fixture.h"
#include "state/named_classes.h"

namespace vx {
namespace {

// Chance decisions are drawn once a tick at odds of at most one in a
// thousand; this many ticks makes missing one practically impossible.
constexpr int kManyTicks = 20000;

// Runs a step repeatedly to catch decisions that happen by chance, and searches every report line
// for a posted message.
class AiDecisionTest : public AiTest {
 protected:
  void setHullPercent(Tlod& ship, double percent) { ship.hull = percent * ship.hullPct; }

  // Runs the step until `done` holds; false when it never did.
  template <class Step, class Done>
  bool happens(Step run, Done done) {
    // Stops at the first tick the condition holds, so later ticks cannot undo or repeat the effect
    // before the test checks it.
    for (int tick = 0; tick < kManyTicks; ++tick) {
      step(run);
      if (done()) return true;
    }
    return false;
  }

  bool posted(const std::string& text) const {
    for (const std::string& line : form.ReportLines)
      if (line == text) return true;
    return false;
  }
};

TEST_F(AiDecisionTest, StasisFreezesTheOtherSideOnlyAboveTheFullCharge) {
  struct Case {
    std::string_view className;
    std::int32_t energy;
    bool freezes;
    std::int32_t energyAfter;
  };
  // An Augury pays 270 with nothing drawn back (300 - 270 = 30); a Tessel with exactly 270 cannot
  // raise the field.
  const Case cases[] = {
      {special::kTessel, 271, true, 101},  // pays 270 and draws 100 back
      {special::kTessel, 270, false, 270},
      {special::kAugury, 300, true, 30},
      {"Hammer class CA", 1000, false, 1000},
  };
  for (const Case& c : cases) {
    form.SideInStasis.fill(0);
    form.ReportLines.fill("");
    form.ShipCount = 3;
    // Ship 3 is a Tessel on the frozen side, so its speed shows whom the field spares.
    form.Ships[3] = soundShip(1, 0, 0);
    form.Ships[3].className = special::kTessel;
    form.Ships[3].speed = player().speed = 6;
    player().tractorActive = 1;
    captain().className = c.className;
    captain().energy = c.energy;
    const bool froze = happens(temporalStasis, [&] { return form.SideInStasis[1] != 0; });
    EXPECT_EQ(froze, c.freezes) << c.className;
    // Only side 1, the other side from the captain's side 2, may be put in stasis.
    EXPECT_EQ(form.SideInStasis[2], 0) << "never its own side";
    EXPECT_EQ(captain().energy, c.energyAfter) << c.className;
    EXPECT_EQ(posted("TEMPORAL STASIS FIELD DETECTED!!"), c.freezes);
    if (!c.freezes) continue;
    EXPECT_EQ(form.StasisTimer, 600);
    EXPECT_EQ(player().speed, 0);
    EXPECT_EQ(player().tractorActive, 0);
    EXPECT_EQ(form.Ships[3].speed, 6) << "a Tessel is not held by any field";
    // Refilled so that any second field would show up as spent energy.
    captain().energy = 1000;
    for (int tick = 0; tick < kManyTicks; ++tick) step(temporalStasis);
    EXPECT_EQ(captain().energy, 1000) << "no second field while the first holds";
  }
}

// A change to the captain's or the battle's state for one case.
using Tweak = void (*)(TForm1& form, Tlod& ship, Tlod& target);

struct ChanceCase {
  const char* what;
  Tweak tweak;
  bool happens;
};

TEST_F(AiDecisionTest, OnlyADyingShipOfTheRammingFactionRamsATargetItCanSee) {
  const ChanceCase cases[] = {
      {"as set up", [](TForm1&, Tlod&, Tlod&) {}, true},
      {"hull just under 40 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 399; }, true},
      {"another faction", [](TForm1&, Tlod& s, Tlod&) { s.factionCode = 5; }, false},
      {"hull at 40 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 400; }, false},
      {"hull at 11 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 110; }, false},
      {"engines destroyed", [](TForm1&, Tlod& s, Tlod&) { s.engineState = kDestroyed; }, false},
      {"a fighter", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kFighter; }, false},
      {"a starbase", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kStarbase; }, false},
      {"warming its warp engines", [](TForm1&, Tlod& s, Tlod&) { s.warpEngage = 1; }, false},
      {"holding", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kHold; }, false},
      {"pursuing", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kPursuitWarp; }, false},
      {"an enemy escaped", [](TForm1& f, Tlod&, Tlod&) { f.EnemyEscaped = 1; }, false},
      {"target unseen", [](TForm1&, Tlod&, Tlod& target) { target.sensorVisible = 0; }, false},
  };
  for (const ChanceCase& c : cases) {
    form.EnemyEscaped = 0;
    form.ReportLines.fill("");
    captain() = soundShip(2, captain().x, captain().y);
    captain().target = 1;
    // Faction 6 is the one that rams in these rows; the faction 5 row expects no ram.
    captain().factionCode = 6;
    captain().aiOrder = kShieldTurn;
    // 25 % lies inside the ramming band: below 40 % and above 11 %, the two rows that expect no
    // ram.
    setHullPercent(captain(), 25);
    player().sensorVisible = 1;
    c.tweak(form, captain(), player());
    const bool rammed = happens(decideRam, [&] { return captain().aiOrder == kRam; });
    EXPECT_EQ(rammed, c.happens) << c.what;
    EXPECT_EQ(posted("THEY ARE ON COLLISION COURSE!!"), c.happens) << c.what;
    if (rammed) {
      EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
    }
  }
}

TEST_F(AiDecisionTest, OnlyTheWeakerLastShipOfTheRightFactionsRetreats) {
  // Rams aside, the retreat rows accept factions 1 and 3 but not 2, 5 or 6. The hull must lie
  // above 11 % and below 40 %, and the captain's side must be weaker than ship 1's (500 against
  // 3000).
  const ChanceCase cases[] = {
      {"as set up", [](TForm1&, Tlod&, Tlod&) {}, true},
      {"hull just over 11 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 111; }, true},
      {"a transport", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kTransport; }, true},
      {"faction 3", [](TForm1&, Tlod& s, Tlod&) { s.factionCode = 3; }, true},
      {"faction 2", [](TForm1&, Tlod& s, Tlod&) { s.factionCode = 2; }, false},
      {"faction 5", [](TForm1&, Tlod& s, Tlod&) { s.factionCode = 5; }, false},
      {"faction 6", [](TForm1&, Tlod& s, Tlod&) { s.factionCode = 6; }, false},
      {"hull at 11 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 110; }, false},
      {"hull at 40 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 400; }, false},
      {"not alone", [](TForm1&, Tlod& s, Tlod&) { s.alone = 0; }, false},
      {"sides even", [](TForm1& f, Tlod&, Tlod&) { f.SideStrength[2] = f.SideStrength[1]; }, false},
      {"side stronger", [](TForm1& f, Tlod&, Tlod&) { f.SideStrength[2] = 9000; }, false},
      {"a starbase", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kStarbase; }, false},
      {"an installation", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kInstallation; }, false},
      {"engines destroyed", [](TForm1&, Tlod& s, Tlod&) { s.engineState = kDestroyed; }, false},
      {"already warming up", [](TForm1&, Tlod& s, Tlod&) { s.warpEngage = 1; }, false},
      {"holding", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kHold; }, false},
      {"pursuing", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kPursuitWarp; }, false},
      {"an enemy escaped", [](TForm1& f, Tlod&, Tlod&) { f.EnemyEscaped = 1; }, false},
  };
  for (const ChanceCase& c : cases) {
    form.EnemyEscaped = 0;
    form.ReportLines.fill("");
    form.SideStrength[1] = 3000;
    form.SideStrength[2] = 500;
    captain() = soundShip(2, captain().x, captain().y);
    captain().target = 1;
    // Set directly here; whether a ship is alone is worked out by checkAlone, tested next.
    captain().alone = 1;
    captain().aiOrder = kShieldTurn;
    setHullPercent(captain(), 25);
    c.tweak(form, captain(), player());
    const bool retreats = happens(decideRetreat, [&] { return captain().aiOrder == kRetreatWarp; });
    EXPECT_EQ(retreats, c.happens) << c.what;
    EXPECT_EQ(posted("THEY ARE WARMING UP THEIR WARP ENGINES!!"), c.happens) << c.what;
    if (!retreats) continue;
    EXPECT_EQ(captain().warpEngage, 1);
    EXPECT_EQ(captain().warpEngageTimer, 160);
    EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
    // The warp course is only checked to be at least 1, since it comes from a random choice.
    EXPECT_GE(captain().warpCourse, 1);
  }
}

TEST_F(AiDecisionTest, AloneWhenNoOtherLivingEnemyShipRemains) {
  struct Case {
    byte side;
    double hull;
    bool alone;
  };
  // A living ship 3 on side 2 means the captain is not alone; a dead one, or one on side 1, does
  // not count.
  for (const Case c : {Case{2, 500, false}, Case{2, 0, true}, Case{1, 500, true}}) {
    form.ShipCount = 3;
    form.Ships[3] = soundShip(c.side, 0, 0);
    form.Ships[3].hull = c.hull;
    step(checkAlone);
    EXPECT_EQ(captain().alone, c.alone) << int(c.side) << " " << c.hull;
  }
}

TEST_F(AiDecisionTest, FollowsAWarpingTargetWhenStrongerOrRelentless) {
  // Factions 5 and 6 follow even when weaker. Others must be stronger than the target, and the
  // target must be warping with an escape roll other than 1. The captain must not already be
  // pursuing, holding or warping itself, and must not be a starbase, transport or installation
  // with destroyed engines or a hull at 10 %.
  const ChanceCase cases[] = {
      {"as set up", [](TForm1&, Tlod&, Tlod&) {}, true},
      {"weaker, faction 5", [](TForm1& f, Tlod& s, Tlod&) { f.SideStrength[2] = 10; s.factionCode = 5; }, true},
      {"weaker, faction 6", [](TForm1& f, Tlod& s, Tlod&) { f.SideStrength[2] = 10; s.factionCode = 6; }, true},
      {"weaker", [](TForm1& f, Tlod&, Tlod&) { f.SideStrength[2] = 10; }, false},
      {"just as strong", [](TForm1& f, Tlod&, Tlod&) { f.SideStrength[2] = 2000; }, false},
      {"escape not to be followed", [](TForm1&, Tlod&, Tlod& target) { target.escapeRoll = 1; }, false},
      {"target not warping", [](TForm1&, Tlod&, Tlod& target) { target.warping = 0; }, false},
      {"already pursuing", [](TForm1&, Tlod& s, Tlod&) { s.pursuit = 1; }, false},
      {"an enemy escaped", [](TForm1& f, Tlod&, Tlod&) { f.EnemyEscaped = 1; }, false},
      {"holding", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kHold; }, false},
      {"retreating", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kRetreatWarp; }, false},
      {"closing by warp", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kClosingWarp; }, false},
      {"a starbase", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kStarbase; }, false},
      {"a transport", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kTransport; }, false},
      {"an installation", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kInstallation; }, false},
      {"engines destroyed", [](TForm1&, Tlod& s, Tlod&) { s.engineState = kDestroyed; }, false},
      {"hull at 10 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 100; }, false},
  };
  for (const ChanceCase& c : cases) {
    form.EnemyEscaped = 0;
    form.SideStrength[2] = 2001;  // the target's hull and armour come to 2000
    captain() = soundShip(2, captain().x, captain().y);
    captain().target = 1;
    captain().aiOrder = kShieldTurn;
    player().warping = 1;
    player().escapeRoll = 2;
    // The pursuit warp copies the target's heading as its course, so 77 is checked below.
    player().heading = 77;
    c.tweak(form, captain(), player());
    step(decidePursuit);
    EXPECT_EQ(captain().aiOrder == kPursuitWarp, c.happens) << c.what;
    if (!c.happens) continue;
    EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
    EXPECT_EQ(captain().warpCourse, 77);
    EXPECT_EQ(captain().pursuit, 1);
    EXPECT_EQ(captain().pursuitTimer, 70);
  }
}

TEST_F(AiDecisionTest, AnyTargetButTheFleeingPlayerIsFollowedWhateverItsEscapeRoll) {
  form.ShipCount = 3;
  // Ship 3's escape roll is never set, so following it shows that only ship 1's roll can block a
  // pursuit.
  form.Ships[3] = soundShip(1, 0, 0);
  form.Ships[3].warping = 1;
  captain().target = 3;
  form.SideStrength[2] = 5000;
  step(decidePursuit);
  EXPECT_EQ(captain().aiOrder, kPursuitWarp);
}

TEST_F(AiDecisionTest, AlliesCallForHelpOnceEachAndOnlyWhenHeard) {
  const std::string assist = "This is Bright Anvil. We could use some assistance.";
  const std::string distress =
      "THIS IS Bright Anvil. WE HAVE SUSTAINED SERIOUS DAMAGE AND REQUESTING IMMEDIATE ASSISTANCE!";
  captain().shipName = "Bright Anvil";
  captain().side = 1;
  struct Stage {
    double hullPercent;
    std::string expected;  // waiting to be shown afterwards
    std::int32_t alert;
  };
  // Each stage is run once. Dropping below 80 % sends the assistance call with a 200-tick alert,
  // and dropping below 20 % sends the distress call with a 400-tick alert. Each call is sent only
  // once, so 60 % and 5 % add nothing.
  const Stage stages[] = {{85, "", 0}, {79, assist, 200}, {60, "", 200}, {19, distress, 400}, {5, "", 400}};
  for (const Stage& s : stages) {
    form.ReportLines[4] = "";
    setHullPercent(captain(), s.hullPercent);
    step(callForHelp);
    EXPECT_EQ(form.ReportLines[4], s.expected) << s.hullPercent;
    EXPECT_EQ(captain().callAlertTimer, s.alert) << s.hullPercent;
  }
  EXPECT_EQ(captain().assistCalled, 1);
  EXPECT_EQ(captain().distressCalled, 1);
}

TEST_F(AiDecisionTest, ACallNotTakenIsMadeAgainAndEnemiesNeverCall) {
  captain().shipName = "Bright Anvil";
  captain().side = 1;
  setHullPercent(captain(), 50);
  // The same call already on screen holds this one back, with no flag and no alert timer; once the
  // line is cleared, the next step sends it.
  form.ReportLines[2] = "This is Bright Anvil. We could use some assistance.";
  step(callForHelp);
  EXPECT_EQ(captain().assistCalled, 0) << "the same call is already on screen";
  EXPECT_EQ(captain().callAlertTimer, 0);
  form.ReportLines[2] = "";
  step(callForHelp);
  EXPECT_EQ(captain().assistCalled, 1);

  // A side-2 ship at 5 % hull makes neither call.
  captain() = soundShip(2, captain().x, captain().y);
  captain().target = 1;
  form.ReportLines.fill("");
  setHullPercent(captain(), 5);
  step(callForHelp);
  EXPECT_EQ(form.ReportLines[4], "");
  EXPECT_EQ(captain().assistCalled + captain().distressCalled, 0);
}

TEST_F(AiDecisionTest, ClosesByWarpOnATargetOutOfReachButInSensorRange) {
  struct Case {
    byte zoom;
    double distance;
    bool warps;
  };
  // At zoom 1 the warp needs more than 6000 and less than 40000 units; at zoom 2 both limits
  // halve, so 3001 is enough and 20000 is too far.
  const Case cases[] = {{1, 6000, false}, {1, 6001, true}, {1, 39999, true},
                        {1, 40000, false}, {2, 3001, true}, {2, 20000, false}};
  for (const Case& c : cases) {
    form.ZoomLevel = c.zoom;
    captain().aiOrder = kShieldTurn;
    captain().pursuit = 0;
    captain().heading = 100;
    // Placed due west so that the expected warp course is the bearing 128.
    player().x = captain().x - c.distance;  // due west: bearing 128
    step(decideClosingWarp);
    EXPECT_EQ(captain().aiOrder == kClosingWarp, c.warps) << int(c.zoom) << " " << c.distance;
    if (!c.warps) continue;
    EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
    EXPECT_EQ(captain().warpCourse, 128);
    EXPECT_EQ(captain().pursuit, 1);
    EXPECT_EQ(captain().pursuitTimer, 70);
    // The map point records where the target was when the warp was chosen.
    EXPECT_EQ(captain().mapPointX, player().x);
    EXPECT_EQ(captain().mapPointY, player().y);
  }
}

TEST_F(AiDecisionTest, ClosingWarpCourseWrapsRoundTheCircleAndAimsAtTheRoundedPosition) {
  // The course is the absolute bearing 64 even though the heading is 200. The map point is the
  // rounded position: 0.6 becomes 1 and 10000.2 becomes 10000.
  player().x = captain().x + 0.6;
  player().y = captain().y + 10000.2;  // due south: bearing 64
  captain().heading = 200;
  step(decideClosingWarp);
  EXPECT_EQ(captain().warpCourse, 64);
  EXPECT_EQ(captain().mapPointX, captain().x + 1);
  EXPECT_EQ(captain().mapPointY, captain().y + 10000);
}

TEST_F(AiDecisionTest, NoClosingWarpWhenTheShipCannotOrMayNot) {
  const ChanceCase cases[] = {
      {"retreating", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kRetreatWarp; }, false},
      {"pursuing", [](TForm1&, Tlod& s, Tlod&) { s.aiOrder = kPursuitWarp; }, false},
      {"target warping", [](TForm1&, Tlod&, Tlod& target) { target.warping = 1; }, false},
      {"a starbase", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kStarbase; }, false},
      {"a transport", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kTransport; }, false},
      {"an installation", [](TForm1&, Tlod& s, Tlod&) { s.className = special::kInstallation; }, false},
      {"engines destroyed", [](TForm1&, Tlod& s, Tlod&) { s.engineState = kDestroyed; }, false},
      {"hull at 10 %", [](TForm1&, Tlod& s, Tlod&) { s.hull = 100; }, false},
      {"already spinning up", [](TForm1&, Tlod& s, Tlod&) { s.pursuit = 1; }, false},
  };
  for (const ChanceCase& c : cases) {
    // 10000 units east puts the target inside the closing range, so only the row's tweak can stop
    // the warp.
    captain() = soundShip(2, player().x + 10000, player().y);
    captain().target = 1;
    captain().aiOrder = kShieldTurn;
    player().warping = 0;
    c.tweak(form, captain(), player());
    const std::int32_t order = captain().aiOrder;
    step(decideClosingWarp);
    EXPECT_EQ(captain().aiOrder, order) << c.what;
  }
}

TEST_F(AiDecisionTest, ACrippledShipTurnsItsStrongestShieldOnTheEnemy) {
  struct Case {
    double hullPercent;
    byte engineState, warping;
    bool crippled;
  };
  // Crippled means a hull below the line between 10.4 % and 10.6 %, or destroyed engines, while
  // not at warp; inoperative engines do not count. A crippled ship's new shield turn runs for 300
  // ticks.
  const Case cases[] = {{50, kIntact, 0, false},   {10.6, kIntact, 0, false},   {10.4, kIntact, 0, true},
                        {50, kDestroyed, 0, true}, {50, kInoperative, 0, false}, {5, kDestroyed, 1, false}};
  for (const Case& c : cases) {
    setHullPercent(captain(), c.hullPercent);
    captain().engineState = c.engineState;
    captain().warping = c.warping;
    captain().aiOrder = kAttackRun;
    captain().aiOrderTimer = 5;
    step(orderCrippled);
    EXPECT_EQ(captain().aiOrder, c.crippled ? kShieldTurn : kAttackRun) << c.hullPercent;
    EXPECT_EQ(captain().aiOrderTimer, c.crippled ? 300 : 5);
  }
}

TEST_F(AiDecisionTest, FreeDecisionsByShieldsAndTheTargetsHull) {
  struct Case {
    const char* what;
    double bowShield, targetHull;  // per cent
    std::set<std::int32_t> orders;
  };
  // A bow shield below 10 % leaves only the shield turn. A target at 10 % hull leaves only the
  // approach, even when the bow shield is failing as well.
  const Case cases[] = {
      {"sound ship", 100, 100, {kShieldTurn, kApproach}},
      {"bow shield failing", 9, 100, {kShieldTurn}},
      {"target wrecked", 100, 10, {kApproach}},
      {"both", 9, 10, {kApproach}},
  };
  for (const Case& c : cases) {
    captain().shield[1] = c.bowShield * captain().shieldPct[1];
    setHullPercent(player(), c.targetHull);
    captain().cloakOdds = 7;
    std::set<std::int32_t> orders;
    std::set<int> subsystems;
    for (int decision = 0; decision < 200; ++decision) {
      captain().aiOrderTimer = 0;
      step(freeDecision);
      orders.insert(captain().aiOrder);
      subsystems.insert(captain().targetSubsystem);
      // Each decision draws a timer of at least 150 and below 450, and a cloak roll below
      // cloakOdds.
      EXPECT_GE(captain().aiOrderTimer, 150);
      EXPECT_LT(captain().aiOrderTimer, 450);
      EXPECT_LT(captain().cloakRoll, 7);
    }
    EXPECT_EQ(orders, c.orders) << c.what;
    // Across 200 draws, all ten subsystems from 0 to 9 must come up.
    EXPECT_EQ(subsystems.size(), 10u) << c.what;
  }
}

TEST_F(AiDecisionTest, FreeDecisionWaitsForTheOrderToRunOutAndSomeAimOnlyAtTheEnergySource) {
  captain().aiOrder = kAttackRun;
  // While the timer is still running, nothing is decided and the timer is not counted down.
  captain().aiOrderTimer = 1;
  step(freeDecision);
  EXPECT_EQ(captain().aiOrder, kAttackRun);
  EXPECT_EQ(captain().aiOrderTimer, 1);
  // These two classes always aim at subsystem 5 on every decision.
  for (const std::string_view className : {special::kWayfarer, special::kTessel}) {
    captain().className = className;
    for (int decision = 0; decision < 50; ++decision) {
      captain().aiOrderTimer = 0;
      step(freeDecision);
      ASSERT_EQ(captain().targetSubsystem, 5) << className;
    }
  }
}

TEST_F(AiDecisionTest, SubsystemsTheTargetLacksFallThroughInOneTick) {
  // Armed with torpedoes, pulse weapons, beams and a cloak, so no subsystem needs a fallback.
  const Tlod armed = [] {
    Tlod ship;
    ship.torpedoGroups[2].present = 1;
    ship.pulseGroups[4].present = 1;
    ship.hasBeams = 1;
    ship.hasCloak = 1;
    return ship;
  }();
  Tlod bareStarbase;
  bareStarbase.className = special::kStarbase;
  Tlod beamsOnly;
  beamsOnly.hasBeams = 1;
  beamsOnly.className = special::kInstallation;
  struct Case {
    const char* what;
    const Tlod& target;
    byte expected[10];  // by subsystem aimed at, 0..9
  };
  // Each entry is where an aim at 0 to 9 ends after one step. Here, 1 and 2 fall to 3 when the
  // target has beams and to 5 when it has none. An aim at 3 without beams and an aim at 4 fall to
  // 5, and 9 falls to 0. Aims at 0 and 5 to 8 stay where they are.
  const Case cases[] = {
      {"fully armed ship", armed, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"starbase without weapons", bareStarbase, {0, 5, 5, 5, 5, 5, 6, 7, 8, 0}},
      {"installation with beams", beamsOnly, {0, 3, 3, 3, 5, 5, 6, 7, 8, 0}},
  };
  for (const Case& c : cases) {
    player() = c.target;
    for (int aimed = 0; aimed < 10; ++aimed) {
      captain().targetSubsystem = byte(aimed);
      step(fallBackSubsystem);
      EXPECT_EQ(captain().targetSubsystem, c.expected[aimed]) << c.what << ", aimed at " << aimed;
    }
  }
}

}  // namespace
}  // namespace vx
