// Choosing and timing the manoeuvre orders and the subsystem to aim at.

#include "ai/ai_orders_rules.h"
#include "ships/subsystem_fallback.h"
#include "state/named_classes.h"

namespace vx {

namespace {

constexpr std::int32_t kCrippledTicks = 300;
constexpr int kSubsystems = 10;
constexpr byte kEnergySource = 5;
constexpr double kFailingShield = 10;  // per cent left
constexpr std::int32_t kShortestOrder = 150;
constexpr int kOrderSpread = 300;

// These captains always go for the heart of their enemy.
bool aimsAtEnergySource(const Tlod& ship) {
  return ship.className == special::kWayfarer || ship.className == special::kTessel;
}

// The bow or the stern shield is nearly gone: time to turn a sound one.
bool endShieldFailing(const Tlod& ship) {
  if (ship.shieldPct[1] <= 0 || ship.shieldPct[4] <= 0) return false;
  return shieldShare(ship, 1) < kFailingShield || shieldShare(ship, 4) < kFailingShield;
}

}  // namespace

// Step 15: a crippled ship keeps its strongest shield to the enemy.
void orderCrippled(AiTick& t) {
  if (isCrippled(t.ship)) t.order(kShieldTurn, kCrippledTicks);
}

// Step 16.
void freeDecision(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.aiOrderTimer >= 1) return;
  ship.targetSubsystem = aimsAtEnergySource(ship) ? kEnergySource : byte(t.form.random(kSubsystems));
  ship.aiOrder = kShieldTurn + t.form.random(2);
  const double targetHull = hullShare(t.target);
  if (endShieldFailing(ship) && targetHull > kWreckedPercent) ship.aiOrder = kShieldTurn;
  if (targetHull <= kWreckedPercent) ship.aiOrder = kApproach;  // a wreck is no threat
  ship.aiOrderTimer = kShortestOrder + t.form.random(kOrderSpread);
  ship.cloakRoll = byte(t.form.random(ship.cloakOdds));
}

// Step 17.
void countDownOrder(AiTick& t) { --t.ship.aiOrderTimer; }

// Step 18.
void fallBackSubsystem(AiTick& t) { t.ship.targetSubsystem = byte(skipMissingSubsystem(t.ship.targetSubsystem, t.target)); }

}  // namespace vx
