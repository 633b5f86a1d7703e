// When a captain cloaks and decloaks, and how it fights while cloaked.
#include <algorithm>

#include "ai/ai_orders_rules.h"
#include "state/named_classes.h"
#include "state/bearing.h"

namespace vx {

namespace {

constexpr int kCalmOdds = 20;
constexpr double kShieldBands[] = {70, 50, 30, 10};  // each one a shield falls below shortens the odds
constexpr int kExposedOdds = 2;
constexpr double kCollapsedShield = 4;  // per cent left

constexpr double kStrikeRange = 2000;
constexpr std::int32_t kStrikeTicks = 50;
constexpr std::int32_t kSlipAwayTicks = 5;
constexpr std::int32_t kSlipAwayUntil = 45;   // cloak ticks left
constexpr std::int32_t kStrikeFrom = 30;      // cloak ticks left
constexpr std::int32_t kUndetectedCloak = 60;  // ticks left once the enemy sensors have found it

constexpr int kSmokeDone = 200;  // damage effect frames run up to here
constexpr double kCloakFromHull = 30;
constexpr int kShortestCloak = 100;
constexpr int kCloakSpread = 800;
constexpr int kTicksPerSensorPoint = 30;
constexpr int kFullSensors = 100;

constexpr byte kClear = 5, kSolid = 250, kFadeStep = 4;
constexpr byte kCloakTransparent = 94;  // decloaks only from this far in
constexpr byte kCloakOpaque = 245;      // cloaks only from this far out

bool damageShowing(const Tlod& ship) {
  return std::ranges::any_of(ship.damageEffectFrame, [](byte frame) { return frame < kSmokeDone; });
}

bool cloakBroken(const Tlod& ship) {
  return ship.cloakState == kInoperative || ship.cloakState == kDestroyed;
}

// The best sensors the other fleet still has in the fight.
int bestEnemySensors(const TForm1& form, const Tlod& ship) {
  int best = 0;
  for (int k = 1; k <= form.ShipCount; ++k) {
    const Tlod& other = form.Ships[k];
    if (other.hull > 0 && other.side == otherSide(ship.side)) best = std::max<int>(best, other.sensorStrength);
  }
  return best;
}

}  // namespace

// Step 14: the more the shields have suffered, the likelier the cloak; a
// collapsed shield facing the enemy makes it nearly certain.
void weighCloakOdds(AiTick& t) {
  Tlod& ship = t.ship;
  int odds = kCalmOdds;
  bool allShields = true;
  for (int i = 1; i <= 4; ++i) {
    if (ship.shieldPct[i] <= 0) {
      allShields = false;
      continue;
    }
    const double share = shieldShare(ship, i);
    odds -= int(std::ranges::count_if(kShieldBands, [share](double band) { return share < band; }));
  }
  const int facing = facingShield(t.bearing);
  if (allShields && facing != 0 && shieldShare(ship, facing) < kCollapsedShield) odds = kExposedOdds;
  ship.cloakOdds = byte(odds);
}

// Step 19: cloaked, the captain slips away from a close target while the
// cloak is young, and strikes when it is about to fade or the target is far.
void cloakedManoeuvres(AiTick& t) {
  Tlod& ship = t.ship;
  if (!ship.cloaked) return;
  --ship.cloakTimer;
  if (isWarpOrder(ship.aiOrder)) return;
  const bool close = within(t, kStrikeRange);
  if (close && ship.cloakTimer > kSlipAwayUntil && !t.target.warpEngage) t.order(kBreakAway, kSlipAwayTicks);
  if (ship.cloakTimer <= kStrikeFrom || !close) t.order(kAttackRun, kStrikeTicks);
}

// Step 20.
void capCloakTimer(AiTick& t) {
  if (t.ship.cloakDetectTimer == 0 && t.ship.cloakTimer > kUndetectedCloak) t.ship.cloakTimer = kUndetectedCloak;
}

// Step 21: the cloak drops when its time is up, when the ship is hit, or
// when the device fails.
void decloak(AiTick& t) {
  Tlod& ship = t.ship;
  if (!ship.cloaked || ship.opacity > kCloakTransparent || !ship.hasCloak) return;
  if (ship.cloakTimer > 0 && !damageShowing(ship) && !cloakBroken(ship)) return;
  ship.cloaked = 0;
  ship.sensorVisible = 1;
  ship.cloakRoll = byte(t.form.random(ship.cloakOdds));
  playSound(t.form, "cloakengaged");
}

// Step 22: the other fleet's best sensors decide how long until it finds the ship.
void cloak(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.cloaked || ship.opacity <= kCloakOpaque || !ship.hasCloak || ship.cloakRoll != 1) return;
  if (ship.className == special::kFalchion || damageShowing(ship) || cloakBroken(ship)) return;
  if (hullShare(ship) <= kCloakFromHull) return;
  ship.cloaked = 1;
  ship.sensorVisible = 0;
  ship.cloakTimer = kShortestCloak + t.form.random(kCloakSpread);
  if (ship.tractorActive) ship.tractorOrder = 1;  // let go
  if (t.form.SoundOn) t.form.DXWaveList1.stop("tractor");
  // Sensors of full strength or better find it at once.
  ship.cloakDetectTimer = kTicksPerSensorPoint * std::max(0, kFullSensors - bestEnemySensors(t.form, ship));
  playSound(t.form, "cloakdisengaged");
}

// Step 23.
void fadeOpacity(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.cloaked && ship.opacity > kClear) ship.opacity -= kFadeStep;
  if (!ship.cloaked && ship.opacity < kSolid) ship.opacity += kFadeStep;
  if (damageShowing(ship))
    ship.sensorVisible = 1;
  else if (ship.cloaked && ship.cloakDetectTimer > 0)
    ship.sensorVisible = 0;
}

}  // namespace vx
