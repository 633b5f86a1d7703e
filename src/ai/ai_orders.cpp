// Choosing and timing the manoeuvre orders and the subsystem to aim at.
#include <algorithm>

#include "ai/ai_orders_rules.h"
#include "ships/special_classes.h"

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

bool hasAnyPresent(const auto& groups) {
  return std::ranges::any_of(groups, [](const auto& group) { return group.present != 0; });
}

// A subsystem the target does not have gives way to the next, in this order;
// one tick may pass several.
struct Fallback {
  byte from, to;
  bool (*missing)(const Tlod& target);
};
constexpr Fallback kFallbacks[] = {
    {1, 2, [](const Tlod& target) { return !hasAnyPresent(target.torpedoGroups); }},
    {2, 3, [](const Tlod& target) { return !hasAnyPresent(target.pulseGroups); }},
    {3, 4, [](const Tlod& target) { return !target.hasBeams; }},
    {4, 5, [](const Tlod& target) { return isStation(target); }},  // stations have no engines
    {9, 0, [](const Tlod& target) { return !target.hasCloak; }},
};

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
void fallBackSubsystem(AiTick& t) {
  for (const Fallback& fallback : kFallbacks)
    if (t.ship.targetSubsystem == fallback.from && fallback.missing(t.target)) t.ship.targetSubsystem = fallback.to;
}

}  // namespace vx
