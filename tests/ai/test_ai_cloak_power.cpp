// Steps 14 and 19 to 26 of a captain's turn: the cloak, power sharing and
// the course of motion.
#include <string_view>

#include "ai/ai_fixture.h"
#include "state/named_classes.h"

namespace vx {
namespace {

// Helpers that set shields or hull in per cent of their 1 % units, and that put ship 2 into a deep
// cloak or on the edge of cloaking.
class AiCloakTest : public AiTest {
 protected:
  // hullPct is 1 % of the hull, so 25 becomes 250 with the fixture's value of 10.
  void setHullPercent(double percent) { captain().hull = percent * captain().hullPct; }
  void setShields(const double (&percent)[4]) {
    for (int i = 1; i <= 4; ++i) captain().shield[i] = percent[i - 1] * captain().shieldPct[i];
  }
  // Cloaked as deep as it goes, nothing burning.
  void cloakFully() {
    Tlod& ship = captain();
    ship.hasCloak = ship.cloaked = 1;
    ship.opacity = 2;
    // A frame of 200 means no damage effect is running; the tables use 199 to mean smoking or just
    // hit.
    ship.damageEffectFrame.fill(200);
  }
  // Seen plainly, able to cloak, and the roll came up.
  void readyToCloak() {
    Tlod& ship = captain();
    ship.hasCloak = 1;
    ship.cloaked = 0;
    ship.opacity = 250;
    // A roll of 1 is the value the cloak step accepts; the cloak table shows that 0 blocks it.
    ship.cloakRoll = 1;
    ship.damageEffectFrame.fill(200);
  }
  // The cloak is up or down, the enemy's sensors see the ship or not to
  // match, and `sound` has been heard once more if the cloak changed.
  void expectCloak(bool up, std::string_view sound, int heardBefore, bool changed, const char* what) {
    EXPECT_EQ(captain().cloaked, up ? 1 : 0) << what;
    // Sensor visibility is always the inverse of the cloak in these checks.
    EXPECT_EQ(captain().sensorVisible, up ? 0 : 1) << what;
    EXPECT_EQ(timesPlayed(sound), heardBefore + (changed ? 1 : 0)) << what;
  }
};

TEST_F(AiCloakTest, CloakOddsShortenWithEveryShieldBandLost) {
  struct Case {
    double shields[4];  // per cent
    int missing;        // shield number the ship does not have, or 0
    int odds;
  };
  // The odds start at 20. Each shield loses one point for every band (below 70, 50, 30 and 10 %)
  // it has fallen under, and the shields add up. So 69, 49, 29 and 9 % lose 1 + 2 + 3 + 4 = 10,
  // and four shields at 5 % lose 16, which leaves 4.
  const Case cases[] = {
      {{100, 100, 100, 100}, 0, 20}, {{100, 69, 100, 100}, 0, 19}, {{100, 100, 49, 100}, 0, 18},
      {{100, 100, 100, 29}, 0, 17},  {{100, 9, 100, 100}, 0, 16},  {{69, 49, 29, 9}, 0, 10},
      {{5, 5, 5, 5}, 0, 4},          {{100, 0, 100, 100}, 2, 20},  // a missing shield is not a lost one
  };
  for (const Case& c : cases) {
    captain().shieldPct.fill(10);
    // A shieldPct of 0 marks a shield the ship lacks; its empty shield does not count as lost.
    if (c.missing) captain().shieldPct[c.missing] = 0;
    setShields(c.shields);
    step(weighCloakOdds);
    EXPECT_EQ(captain().cloakOdds, c.odds) << c.shields[0] << " " << c.shields[1] << " " << c.shields[2];
  }
}

TEST_F(AiCloakTest, ACollapsedShieldFacingTheTargetMakesTheCloakNearlyCertain) {
  // Ship 1 lies due west of the captain (bearing 128); the heading sets
  // which of the captain's shields faces it.
  struct Case {
    byte heading;
    int collapsed;  // the one shield left at 3 %
    bool allShields;
    int odds;
  };
  // At heading 128 ship 1 is dead ahead of the bow. At 64 it faces shield 2, at 0 the stern, and
  // at 192 shield 3; at 96 it faces none. The near-certain odds of 2 also need all four shields to
  // be present.
  const Case cases[] = {
      {128, 1, true, 2},  {64, 2, true, 2},   {0, 4, true, 2},    {192, 3, true, 2},
      {128, 2, true, 16}, {64, 1, true, 16},  {96, 1, true, 16},  // exactly on a boundary: no shield faces it
      {96, 2, true, 16},  {128, 1, false, 16},
  };
  for (const Case& c : cases) {
    captain().heading = c.heading;
    captain().shieldPct.fill(10);
    captain().shield.fill(1000);
    // 3 % lies below every band, so without the facing rule that shield alone brings the odds down
    // by 4 to 16.
    captain().shield[c.collapsed] = 30;
    if (!c.allShields) captain().shieldPct[c.collapsed == 3 ? 4 : 3] = 0;
    step(weighCloakOdds);
    EXPECT_EQ(captain().cloakOdds, c.odds) << int(c.heading) << " " << c.collapsed << " " << c.allShields;
  }
}

TEST_F(AiCloakTest, CloakedCaptainSlipsAwayWhileTheCloakIsYoungAndStrikesAsItFades) {
  struct Case {
    const char* what;
    std::int32_t cloakTimer;
    double distance;
    std::int32_t order;
    byte targetWarpEngage;
    std::int32_t orderAfter, ticksAfter;
  };
  // A young cloak (100) within 2000 units breaks away for 5 ticks, unless the target is warming
  // its warp engines. At 46 nothing changes. At 31, or beyond 2000 units, it turns to a 50-tick
  // attack run. The warp orders are never changed.
  const Case cases[] = {
      {"young cloak, close", 100, 600, kShieldTurn, 0, kBreakAway, 5},
      {"young cloak, target warming up", 100, 600, kShieldTurn, 1, kShieldTurn, 99},
      {"middle-aged cloak, close", 46, 600, kShieldTurn, 0, kShieldTurn, 99},
      {"fading cloak, close", 31, 600, kShieldTurn, 0, kAttackRun, 50},
      {"young cloak, far", 100, 2001, kShieldTurn, 0, kAttackRun, 50},
      {"young cloak, at the edge", 100, 2000, kShieldTurn, 0, kBreakAway, 5},
      {"retreating", 10, 5000, kRetreatWarp, 0, kRetreatWarp, 99},
      {"pursuing", 10, 5000, kPursuitWarp, 0, kPursuitWarp, 99},
      {"closing", 10, 5000, kClosingWarp, 0, kClosingWarp, 99},
  };
  for (const Case& c : cases) {
    cloakFully();
    captain().x = player().x + c.distance;
    captain().cloakTimer = c.cloakTimer;
    captain().aiOrder = c.order;
    captain().aiOrderTimer = 99;
    player().warpEngage = c.targetWarpEngage;
    step(cloakedManoeuvres);
    // The cloak timer falls by one on every cloaked step, whatever the order.
    EXPECT_EQ(captain().cloakTimer, c.cloakTimer - 1) << c.what;
    EXPECT_EQ(captain().aiOrder, c.orderAfter) << c.what;
    EXPECT_EQ(captain().aiOrderTimer, c.ticksAfter) << c.what;
  }
  captain().cloaked = 0;
  captain().cloakTimer = 100;
  captain().aiOrder = kShieldTurn;
  step(cloakedManoeuvres);
  EXPECT_EQ(captain().cloakTimer, 100) << "the cloak's clock runs only while cloaked";
  EXPECT_EQ(captain().aiOrder, kShieldTurn);
}

TEST_F(AiCloakTest, ACloakFoundByEnemySensorsHasAtMostSixtyTicksLeft) {
  struct Case {
    std::int32_t detectTimer, cloakTimer, after;
  };
  // A detect timer of 0 means enemy sensors have found the cloak: the cloak timer is cut to 60
  // unless it is already lower. Any other detect timer leaves it untouched.
  for (const Case c : {Case{0, 500, 60}, Case{0, 40, 40}, Case{1, 500, 500}}) {
    captain().cloakDetectTimer = c.detectTimer;
    captain().cloakTimer = c.cloakTimer;
    step(capCloakTimer);
    EXPECT_EQ(captain().cloakTimer, c.after);
  }
}

// One change to the captain for a case of a table, and whether the rule acts.
struct ShipCase {
  const char* what;
  void (*tweak)(Tlod& ship);
  bool acts;
};

TEST_F(AiCloakTest, DecloaksWhenTimeIsUpWhenHitOrWhenTheDeviceFails) {
  // Every row starts with the time up and the cloak at opacity 2. A hit or a failed device only
  // matters when time is left. Once time is up, an opacity of 95 keeps the cloak, but 94 or lower
  // drops it. A damaged device and a ship with no device never decloak.
  const ShipCase cases[] = {
      {"time up", [](Tlod&) {}, true},
      {"time left", [](Tlod& s) { s.cloakTimer = 5; }, false},
      {"time left, hit", [](Tlod& s) { s.cloakTimer = 5, s.damageEffectFrame[3] = 199; }, true},
      {"time left, device inoperative", [](Tlod& s) { s.cloakTimer = 5, s.cloakState = kInoperative; }, true},
      {"time left, device destroyed", [](Tlod& s) { s.cloakTimer = 5, s.cloakState = kDestroyed; }, true},
      {"time left, device damaged", [](Tlod& s) { s.cloakTimer = 5, s.cloakState = kDamaged; }, false},
      {"still fading in", [](Tlod& s) { s.opacity = 95; }, false},
      {"fully faded", [](Tlod& s) { s.opacity = 94; }, true},
      {"no device", [](Tlod& s) { s.hasCloak = 0; }, false},
  };
  for (const ShipCase& c : cases) {
    cloakFully();
    captain().cloakTimer = 0;
    captain().cloakState = kIntact;
    captain().sensorVisible = 0;
    captain().cloakOdds = 3;
    c.tweak(captain());
    const int heard = timesPlayed("CloakEngaged");
    step(decloak);
    expectCloak(!c.acts, "CloakEngaged", heard, c.acts, c.what);
    if (c.acts) {
      // The decloak re-rolls cloakRoll below cloakOdds, which is set to 3 here.
      EXPECT_LT(captain().cloakRoll, 3) << c.what;
    }
  }
}

TEST_F(AiCloakTest, CloaksOnlyWhenTheRollComesUpAndTheShipIsSoundAndUnseen) {
  // Every row starts ready to cloak. The hull must be above 30 % (301 of 1000 passes and 300
  // fails), the device may be damaged but not inoperative or destroyed, and opacity must reach 250
  // rather than 245.
  const ShipCase cases[] = {
      {"ready", [](Tlod&) {}, true},
      {"hull just over 30 %", [](Tlod& s) { s.hull = 301; }, true},
      {"device damaged", [](Tlod& s) { s.cloakState = kDamaged; }, true},
      {"roll not 1", [](Tlod& s) { s.cloakRoll = 0; }, false},
      {"a Falchion", [](Tlod& s) { s.className = special::kFalchion; }, false},
      {"smoking", [](Tlod& s) { s.damageEffectFrame[2] = 199; }, false},
      {"hull at 30 %", [](Tlod& s) { s.hull = 300; }, false},
      {"device inoperative", [](Tlod& s) { s.cloakState = kInoperative; }, false},
      {"device destroyed", [](Tlod& s) { s.cloakState = kDestroyed; }, false},
      {"not yet solid", [](Tlod& s) { s.opacity = 245; }, false},
      {"no device", [](Tlod& s) { s.hasCloak = 0; }, false},
  };
  for (const ShipCase& c : cases) {
    // Each row starts from a fresh ship because the tweaks change fields that would otherwise
    // carry over.
    captain() = soundShip(2, captain().x, captain().y);
    captain().target = 1;
    readyToCloak();
    captain().sensorVisible = 1;
    c.tweak(captain());
    const int heard = timesPlayed("CloakDisengaged");
    step(cloak);
    expectCloak(c.acts, "CloakDisengaged", heard, c.acts, c.what);
    if (!c.acts) continue;
    // A new cloak timer is drawn from 100 up to, but not including, 900.
    EXPECT_GE(captain().cloakTimer, 100) << c.what;
    EXPECT_LT(captain().cloakTimer, 900) << c.what;
  }
}

// With the tractor active, cloaking sets tractorOrder to 1 and stops the tractor's sound. With the
// tractor off, the order stays 0.
TEST_F(AiCloakTest, CloakingLetsGoOfTheTractor) {
  form.DXWaveList1.play("tractor", 0);
  readyToCloak();
  captain().tractorActive = 1;
  step(cloak);
  EXPECT_EQ(captain().tractorOrder, 1);
  EXPECT_EQ(form.DXWaveList1.playingCopies("tractor"), 0) << "the hum stops";
  readyToCloak();
  captain().tractorActive = captain().tractorOrder = 0;
  step(cloak);
  EXPECT_EQ(captain().tractorOrder, 0);
}

TEST_F(AiCloakTest, TheBestLivingEnemySensorsSetHowLongTheCloakGoesUnseen) {
  struct Other {
    byte side;
    double hull;
    byte sensors;
  };
  struct Case {
    const char* what;
    byte playerSensors;
    Other third, fourth;
    std::int32_t detectTimer;
  };
  // The best sensors among living ships of the other side set the detect timer. The rows fit 3000
  // - 30 × sensors with a floor of 0: 70 gives 900, 40 gives 1800, no sensors give 3000, and 120
  // gives 0.
  const Case cases[] = {
      {"best of the other side", 40, {1, 500, 70}, {1, 500, 55}, 900},
      {"the dead and friends do not count", 40, {1, 0, 90}, {2, 500, 95}, 1800},
      {"no sensors at all", 0, {2, 500, 90}, {1, 0, 80}, 3000},
      {"sensors beyond full strength", 120, {1, 500, 0}, {1, 500, 0}, 0},
  };
  for (const Case& c : cases) {
    form.ShipCount = 4;
    player().sensorStrength = c.playerSensors;
    int n = 3;
    for (const Other& o : {c.third, c.fourth}) {
      // Ships 3 and 4 are rebuilt on every row, and the ship count of 4 brings them into the
      // search.
      form.Ships[n] = soundShip(o.side, 0, 0);
      form.Ships[n].hull = o.hull;
      form.Ships[n].sensorStrength = o.sensors;
      ++n;
    }
    readyToCloak();
    step(cloak);
    ASSERT_EQ(captain().cloaked, 1) << c.what;
    EXPECT_EQ(captain().cloakDetectTimer, c.detectTimer) << c.what;
  }
}

TEST_F(AiCloakTest, OpacityFadesWithTheCloakAndSmokeGivesTheShipAway) {
  struct Case {
    const char* what;
    byte cloaked, opacity;
    byte smokeFrame;  // of the first damage effect; the others are done
    std::int32_t detectTimer;
    byte opacityAfter, visibleAfter;
  };
  // Cloaked, opacity drops 4 a step only while it stays at 2 or above (6 goes to 2, 5 stays 5).
  // Uncloaked, it rises 4 only while it stays at 253 or below (249 goes to 253, 250 stays 250).
  // Sensors lose the ship only when it is cloaked, not smoking, and its detect timer is running.
  const Case cases[] = {
      {"cloaking", 1, 250, 200, 100, 246, 0},
      {"cloaked through", 1, 6, 200, 100, 2, 0},
      {"as clear as it gets", 1, 5, 200, 100, 5, 0},
      {"decloaking", 0, 2, 200, 0, 6, 1},
      {"solid", 0, 250, 200, 0, 250, 1},
      {"nearly solid", 0, 249, 200, 0, 253, 1},
      {"cloaked but smoking", 1, 100, 199, 100, 96, 1},
      {"cloaked and found", 1, 100, 200, 0, 96, 1},
  };
  for (const Case& c : cases) {
    captain().cloaked = c.cloaked;
    captain().opacity = c.opacity;
    captain().damageEffectFrame.fill(200);
    captain().damageEffectFrame[1] = c.smokeFrame;
    captain().cloakDetectTimer = c.detectTimer;
    captain().sensorVisible = 1;
    step(fadeOpacity);
    EXPECT_EQ(captain().opacity, c.opacityAfter) << c.what;
    EXPECT_EQ(captain().sensorVisible, c.visibleAfter) << c.what;
  }
}

class AiPowerTest : public AiTest {
 protected:
  AiPowerTest() { underWay(); }
  // A sound captain making 5 with a mixed share of power.
  void underWay() {
    // Rebuilt for every case so that each row starts from this same split of 2 / 2 / 6 / 1 at
    // speed 5.
    Tlod& ship = captain() = soundShip(2, captain().x, captain().y);
    ship.target = 1;
    ship.powerWeapons = 2;
    ship.powerShields = 2;
    ship.powerEngines = 6;
    ship.powerFree = 1;
    ship.speed = 5;
    ship.aiOrder = kAttackRun;
  }
};

TEST_F(AiPowerTest, PowerIsSharedByTheDistanceToTheTarget) {
  struct Case {
    const char* what;
    double distance;
    bool hunted;
    std::string_view className;
    byte cloaked;
    std::int32_t order;
    byte powerEnginesBefore;
    byte weapons, shields, engines, free;
    double maxSpeed, speed;
  };
  // Columns run weapons, shields, engines, free, top speed, speed. Far out, a hunted ship gives
  // all 10 to its engines and reaches 12, unless it is cloaked, holding, at warp or a starbase;
  // then it keeps its split and speed 5. Nearer in, the engines drop to 3. An unhunted ship moves
  // power to weapons, and a starbase gives it all 10.
  const Case cases[] = {
      {"far: all to the engines", 5000, true, "", 0, kAttackRun, 6, 0, 0, 10, 1, 12, 12},
      {"far, cloaked", 5000, true, "", 1, kAttackRun, 6, 2, 2, 6, 1, 8, 5},
      {"far, holding", 5000, true, "", 0, kHold, 6, 2, 2, 6, 1, 8, 5},
      {"far, at warp", 5000, true, "", 0, kPursuitWarp, 6, 2, 2, 6, 1, 8, 5},
      {"far, a starbase", 5000, true, special::kStarbase, 0, kAttackRun, 6, 2, 2, 6, 1, 8, 5},
      {"approaching", 3000, true, "", 0, kAttackRun, 10, 2, 2, 3, 1, 8, 8},
      {"arriving at full engines", 1500, true, "", 0, kAttackRun, 10, 4, 3, 3, 1, 8, 8},
      {"arriving cloaked", 1500, true, "", 1, kAttackRun, 10, 4, 3, 3, 1, 8, 8},
      {"arriving, a starbase", 1500, true, special::kStarbase, 0, kAttackRun, 10, 4, 3, 3, 1, 8, 8},
      {"unopposed", 3000, false, "", 0, kAttackRun, 6, 7, 0, 3, 0, 8, 8},
      {"unopposed starbase", 3000, false, special::kStarbase, 0, kAttackRun, 6, 10, 0, 0, 0, 8, 5},
      {"unopposed installation", 3000, false, special::kInstallation, 0, kAttackRun, 6, 7, 0, 3, 0, 8, 5},
      {"unopposed, far", 4001, false, "", 0, kAttackRun, 6, 0, 0, 10, 1, 12, 12},
      {"close battle", 600, true, "", 0, kAttackRun, 6, 4, 3, 3, 0, 8, 8},
      {"close battle, holding", 600, true, "", 0, kHold, 6, 4, 3, 3, 0, 8, 5},
      {"close battle, a starbase", 600, true, special::kStarbase, 0, kAttackRun, 6, 4, 6, 0, 0, 8, 5},
      {"between ranges", 1001, true, "", 0, kAttackRun, 6, 2, 2, 3, 1, 8, 8},
  };
  for (const Case& c : cases) {
    underWay();
    Tlod& ship = captain();
    ship.className = c.className;
    ship.cloaked = c.cloaked;
    ship.aiOrder = c.order;
    ship.powerEngines = c.powerEnginesBefore;
    ship.x = player().x + c.distance;
    // Target 2 means ship 1 is hunting the captain; 0 leaves the captain unopposed.
    player().target = c.hunted ? 2 : 0;
    step(sharePower);
    EXPECT_EQ(ship.powerWeapons, c.weapons) << c.what;
    EXPECT_EQ(ship.powerShields, c.shields) << c.what;
    EXPECT_EQ(ship.powerEngines, c.engines) << c.what;
    EXPECT_EQ(ship.powerFree, c.free) << c.what;
    EXPECT_EQ(ship.maxSpeed, c.maxSpeed) << c.what;
    EXPECT_EQ(ship.speed, c.speed) << c.what;
  }
}

TEST_F(AiPowerTest, RangesShrinkWithTheZoomAndOnlyTheLivingHunt) {
  form.ZoomLevel = 2;
  captain().x = player().x + 2001;
  step(sharePower);
  EXPECT_EQ(captain().powerEngines, 10);
  // At zoom 2, 2001 units already counts as far, and the top speed rises by 2 rather than 4.
  EXPECT_EQ(captain().maxSpeed, 10) << "the dash bonus shrinks too";

  form.ZoomLevel = 1;
  captain().x = player().x + 600;
  // A dead ship 1 does not count as hunting, so at 600 units the unopposed split gives the weapons
  // 7.
  player().hull = 0;
  step(sharePower);
  EXPECT_EQ(captain().powerWeapons, 7) << "a wreck's target does not count";
}

TEST_F(AiPowerTest, CourseOfMotionFollowsTheHeadingAndACrippledShipTumbles) {
  struct Case {
    const char* what;
    double hullPercent;
    byte engineState, warping, tractorHeld;
    std::string_view className;
    byte desiredAfter, headingAfter;
    double speedAfter;
  };
  // A sound ship, or any ship at warp, sets its desired heading to its heading. A ship below about
  // 10.5 % hull, or with destroyed engines, keeps heading 50 as its desired heading, tumbles 2 and
  // drops to speed 2. Cubes slow without tumbling. A ship held in a tractor beam tumbles at speed
  // 5. Starbases and installations do neither.
  const Case cases[] = {
      {"sound", 50, kIntact, 0, 0, "", 100, 100, 5},
      {"at warp", 50, kIntact, 1, 0, "", 100, 100, 5},
      {"at the wreck line", 10.4, kIntact, 0, 0, "", 100, 102, 2},
      {"at the wreck line at warp", 10.4, kIntact, 1, 0, "", 50, 100, 5},
      {"wrecked", 9, kIntact, 0, 0, "", 50, 102, 2},
      {"engines destroyed", 50, kDestroyed, 0, 0, "", 50, 102, 2},
      {"engines destroyed at warp", 50, kDestroyed, 1, 0, "", 50, 100, 5},
      {"wrecked cube", 9, kIntact, 0, 0, special::kCube, 50, 100, 2},
      {"wrecked tactical cube", 9, kIntact, 0, 0, special::kTacticalCube, 50, 100, 2},
      {"wrecked in a tractor beam", 9, kIntact, 0, 1, "", 50, 102, 5},
      {"wrecked starbase", 9, kIntact, 0, 0, special::kStarbase, 50, 100, 5},
      {"installation", 50, kIntact, 0, 0, special::kInstallation, 50, 100, 5},
  };
  for (const Case& c : cases) {
    Tlod& ship = captain();
    // hullPct is 10, so 10.4 % is a hull of 104, just inside the wreck line that 10.6 % (106)
    // misses in the crippled-ship test.
    ship.hull = c.hullPercent * ship.hullPct;
    ship.engineState = c.engineState;
    ship.warping = c.warping;
    ship.tractorHeld = c.tractorHeld;
    ship.className = c.className;
    ship.heading = 100;
    ship.desiredHeading = 50;
    ship.hitAngle = 0;
    ship.speed = 5;
    step(courseOfMotion);
    EXPECT_EQ(ship.desiredHeading, c.desiredAfter) << c.what;
    EXPECT_EQ(ship.heading, c.headingAfter) << c.what;
    // hitAngle records the same tumble, so it is 2 when the heading moves and 0 otherwise.
    EXPECT_EQ(ship.hitAngle, c.headingAfter - 100) << c.what;
    EXPECT_EQ(ship.speed, c.speedAfter) << c.what;
  }
}

TEST_F(AiPowerTest, AFalchionFadesOfItsOwnAccord) {
  struct Case {
    std::string_view className;
    byte opacity, after;
  };
  // A Falchion fades 10 a step while the result stays at 1 or above (11 goes to 1, 10 stays 10);
  // other classes keep their opacity.
  const Case cases[] = {{special::kFalchion, 250, 240}, {special::kFalchion, 11, 1},
                        {special::kFalchion, 10, 10},   {"Hammer class CA", 250, 250}};
  for (const Case& c : cases) {
    captain().className = c.className;
    captain().opacity = c.opacity;
    step(fadeFalchion);
    EXPECT_EQ(captain().opacity, c.after) << c.className << " " << int(c.opacity);
  }
}

}  // namespace
}  // namespace vx
