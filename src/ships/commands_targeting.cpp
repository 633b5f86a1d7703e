#include "ships/commands_targeting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"
#include "ships/subsystem_fallback.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kSubsystems = 10;
constexpr int kCloakingDevice = 9;

// Indexed by targetSubsystem: the name the status panel shows, and what the
// gunners call the part when they report aiming at it.
constexpr std::array<std::string_view, kSubsystems> kSubsystemNames = {
    "Primary hull",  "Torpedo launchers", "Pulse cannons", "Beam weapons", "Engines",
    "Energy source", "Shields",           "Tractor beam",  "Sensors",      "Cloaking device",
};
constexpr std::array<std::string_view, kSubsystems> kAimingReports = {
    "Targeting their Primary hull.",     "Targeting their Torpedo launchers.",    "Targeting their Pulse cannons.",
    "Targeting their Beam weapons.",     "Targeting their Engines.",              "Targeting their Energy source.",
    "Targeting their Shields emitters.", "Targeting their Tractor beam emitter.", "Targeting their Sensors pallets.",
    "Targeting their Cloaking device.",
};
// Picking a new target shows the cloak under this shorter name.
constexpr std::string_view kCloakingShort = "Cloaking";

// After a change of target the chosen subsystem may not exist on the new one.
void settleSubsystemOnNewTarget(TForm1& form) {
  Tlod& ship = form.Ships[1];
  int subsystem = ship.targetSubsystem % kSubsystems;
  if (const Tlod* target = targetOf(form)) subsystem = skipMissingSubsystem(subsystem, *target);
  ship.targetSubsystem = byte(subsystem);
  ship.targetSubsystemName = subsystem == kCloakingDevice ? kCloakingShort : kSubsystemNames[subsystem];
}

void stopBeams(Tlod& ship) { ship.beamFiring.fill(0); }

void nextSubsystem(TForm1& form) {
  Tlod& ship = form.Ships[1];
  int subsystem = (ship.targetSubsystem + 1) % kSubsystems;
  if (const Tlod* target = targetOf(form)) subsystem = skipMissingSubsystem(subsystem, *target);
  ship.targetSubsystem = byte(subsystem);
  ship.targetSubsystemName = kSubsystemNames[subsystem];
  postUnlessNewest(form.ReportLines, kAimingReports[subsystem]);
}

// Every ship from 2 up, wrapping; friendly ships are offered too. One round
// at most, so a battle without living ships leaves the target where it was.
void nextTarget(TForm1& form) {
  Tlod& ship = form.Ships[1];
  stopBeams(ship);
  if (form.ShipCount < 2) return;
  int target = ship.target;
  for (int step = 1; step < form.ShipCount; ++step) {
    target = target >= form.ShipCount ? 2 : target + 1;
    if (form.Ships[target].hull > 0 || form.SideTwoDestroyed) break;
  }
  ship.target = byte(target);
  settleSubsystemOnNewTarget(form);
}

// The nearest living ship not on our side. Once a side is destroyed the
// nearest other ship is taken even if it is a wreck; with no living enemy at
// all the target stays as it was.
void nearestEnemy(TForm1& form) {
  Tlod& ship = form.Ships[1];
  stopBeams(ship);
  std::array<int, kMaxShips> candidates{};
  int count = 0;
  for (int n = 2; n <= form.ShipCount; ++n) {
    const Tlod& other = form.Ships[n];
    ship.distanceTo[n] = roundToInt(std::hypot(other.x - ship.x, other.y - ship.y));
    if (other.side != 1) candidates[std::size_t(count++)] = n;
  }
  const auto found = std::span(candidates).first(std::size_t(count));
  std::ranges::stable_sort(found, {}, [&ship](int n) { return ship.distanceTo[n]; });
  const auto alive = [&form](int n) { return form.Ships[n].hull > 0; };
  if (std::ranges::none_of(found, alive)) return;
  const bool aSideIsGone = form.SideTwoDestroyed || form.SideOneDestroyed;
  const auto taken = std::ranges::find_if(found, [&](int n) { return alive(n) || aSideIsGone; });
  ship.target = byte(*taken);
  settleSubsystemOnNewTarget(form);
}

}  // namespace

void targetByNumber(TForm1& form, const CommandKeys& keys) {
  Tlod& ship = form.Ships[1];
  for (int n = 2; n <= form.ShipCount; ++n) {
    if (!keys.targetShip[n] || form.Ships[n].hull <= 0) continue;
    ship.target = byte(n);
    stopBeams(ship);
  }
}

void targetingOrders(TForm1& form, const CommandKeys& keys) {
  Tlod& ship = form.Ships[1];
  KeyDelays& d = form.Delays;
  const bool free = isFree(form);
  if (keyReady(keys.nextSubsystem, d.subsystem) && ship.sensorState <= kInoperative && free) {
    d.subsystem = kOrderDelay;
    nextSubsystem(form);
  }
  if (keyReady(keys.nextTarget, d.nextTarget) && !ship.pursuit && free) {
    d.nextTarget = kOrderDelay;
    nextTarget(form);
  }
  if (keyReady(keys.nearestEnemy, d.nearestEnemy) && !ship.pursuit && free) {
    d.nearestEnemy = kOrderDelay;
    nearestEnemy(form);
  }
}

}  // namespace vx
