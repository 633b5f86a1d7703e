// Step 27: what a sound ship does with its order: the tractor, closing in,
// hunting a cloaked target, keeping clear of it, patching failing shields and
// steering by the order.
#include <algorithm>
#include <string_view>

#include "ai/ai_behaviour_rules.h"
#include "ai/ai_orders_rules.h"
#include "state/report_lines.h"
#include "weapons/fire_control.h"

namespace vx {

namespace {

constexpr double kCloseRange = 1000;     // map units: a target farther off is run at
constexpr int kTractorPeriod = 400;      // order-timer ticks between tractor attempts
constexpr std::int32_t kCloseInTicks = 150;
constexpr byte kFadedOpacity = 95;       // a cloaking target this faint is hunted cautiously
constexpr std::int32_t kAvoidTicks = 30;
constexpr double kForwardArc = 32;       // either side of dead ahead
constexpr std::int32_t kUnderTheGunsTicks = 100;

// Patching a failing shield from the ship's energy.
constexpr int kReinforcePeriod = 100;    // order-timer ticks
constexpr double kFailingShield = 5;     // per cent
constexpr std::int32_t kEnergyReserve = 100;
constexpr std::int32_t kReinforceCost = 50;
constexpr double kReinforceAmount = 500;
constexpr std::string_view kReinforcing = "They are reinforcing their shields";

// Largest shield first; equal shields go bow, stern, port, starboard.
constexpr int kShieldTieOrder[] = {1, 4, 3, 2};
constexpr int kPort = 3;

bool ahead(double r) { return r < kForwardArc || r > 256 - kForwardArc; }

// 27.1: every 400 ticks of the order timer a moving target is run down and
// grabbed; a beam already holding fast is kept at the end of an order.
void chooseTractor(AiTick& t) {
  Tlod& ship = t.ship;
  const std::int32_t timer = ship.aiOrderTimer;
  ship.tractorOrder = 0;
  if (timer != 0 && timer % kTractorPeriod == 0 && t.target.speed > 0 && !isWarpOrder(ship.aiOrder)) {
    ship.aiOrder = kAttackRun;
    ship.tractorOrder = 1;
  }
  if (ship.tractorActive && timer == 0) ship.tractorOrder = 1;
}

// 27.2 and 27.3: a distant target is run at; a cloaking one is approached, and
// attacked again as soon as the sensors show it.
void closeIn(AiTick& t) {
  const Tlod& target = t.target;
  if (isSetOrder(t.ship.aiOrder)) return;
  if (!within(t, kCloseRange) && !target.cloaked) t.order(kAttackRun, kCloseInTicks);
  if (!target.cloaked) return;
  if (target.opacity < kFadedOpacity) t.ship.aiOrder = kApproach;
  if (target.sensorVisible && !isFalchion(target)) t.ship.aiOrder = kAttackRun;
}

// 27.4: about to run into the target head on, the ship breaks away.
void avoidCollision(AiTick& t) {
  const std::int32_t order = t.ship.aiOrder;
  const bool near = distanceBetween(t.ship, t.target) < 2 * (t.target.radius + t.ship.radius);
  if (near && ahead(t.bearing) && (order < kHold || order > kBeamLock)) t.order(kBreakAway, kAvoidTicks);
}

// 27.5: shields close to failing get a burst of energy every 100 ticks of the
// order timer, as long as the emitter works and a reserve is left.
void reinforceShields(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.aiOrderTimer % kReinforcePeriod != 0) return;
  for (int i = 1; i <= 4; ++i) {
    if (ship.shieldPct[i] <= 0 || shieldShare(ship, i) >= kFailingShield) continue;
    if (ship.energy <= kEnergyReserve || ship.shieldEmitterState[i] >= kInoperative) continue;
    ship.energy -= kReinforceCost;
    ship.shield[i] += kReinforceAmount;
    if (t.form.Ships[1].target == t.n) post(t.form.ReportLines, kReinforcing);
  }
}

int strongestShield(const Tlod& ship) {
  const double most = *std::ranges::max_element(ship.shield);
  return *std::ranges::find_if(kShieldTieOrder, [&](int i) { return ship.shield[i] == most; });
}

// Order 3: the strongest shield is turned to face the target.
void turnStrongestShield(Tlod& ship, double r) {
  const int shield = strongestShield(ship);
  if (shield == 1) return turnTowards(ship, r);
  if (shield == 4) return turnAway(ship, r);
  // A flank faces the target at r = 64 (starboard) or 192 (port).
  const int towardsFlank = shield == kPort ? -ship.turnRate : ship.turnRate;
  if (r > 68 && r < 188) turnBy(ship, towardsFlank);
  if (r > 196 || r < 60) turnBy(ship, -towardsFlank);
}

// 27.6: the helm follows the order, one manoeuvre per tick. A ship on an
// attack run that finds itself in front of a moving target turns its best
// shield to it instead.
void steer(AiTick& t) {
  Tlod& ship = t.ship;
  const double r = t.bearing;
  if (ship.engineState == kDestroyed || ship.aiOrder < kAttackRun || ship.aiOrder > kApproach) return;
  ship.speed = ship.maxSpeed;
  switch (ship.aiOrder) {
    case kAttackRun:
      turnTowards(ship, r);
      if (t.target.speed > 0 && ahead(bearingSeenFrom(t.target, ship))) t.order(kShieldTurn, kUnderTheGunsTicks);
      break;
    case kBreakAway:
      turnAway(ship, r);
      break;
    case kShieldTurn:
      turnStrongestShield(ship, r);
      break;
    default:  // approach
      if (!within(t, kCloseRange)) turnTowards(ship, r);
  }
}

}  // namespace

void activeBehaviour(AiTick& t) {
  if (hullShare(t.ship) <= kWreckedPercent) return;
  chooseTractor(t);
  closeIn(t);
  avoidCollision(t);
  reinforceShields(t);
  steer(t);
  if (t.ship.aiOrder == kHold) t.ship.speed = 0;
}

}  // namespace vx
