#include "sim/autopilot.h"

#include <algorithm>
#include <cmath>

#include "ships/commands_rules.h"
#include "state/rounding.h"
#include "state/bearing.h"

namespace vx::sim {

namespace {

constexpr double kDeadAhead = 3;          // steps off the bow left alone rather than chased
constexpr double kCloseRadii = 3;         // nearer than this many combined radii is very close
constexpr double kCloseSpeedShare = 0.25; // of top speed, when very close
constexpr double kCollapsingPercent = 15; // a shield arc below this is reinforced
constexpr int kReinforcementCost = 50;    // energy
constexpr int kRetreatHullPercent = 25;   // at or below this a lone ship leaves
constexpr int kRetreating = 6;            // aiOrder of a ship leaving the battle

// Fire keys and how far (at zoom 1) their weapons reach.
struct FireKey {
  Key key;
  double reach;
};
constexpr FireKey kFireKeys[] = {{Key::C, 4000}, {Key::V, 2000}, {Key::Space, 2000}};

// The arrow that reinforces shield arc 1 (bow), 2 (starboard), 3 (port), 4 (aft).
constexpr Key kArcKeys[] = {Key::Up, Key::Right, Key::Left, Key::Down};

// Captains of these factions refuse to run.
constexpr int kRefusingFactions[] = {2, 5, 6};

// Keys that give one order per press: let go for a tick after each press.
constexpr Key kOncePerPress[] = {Key::Up, Key::Right, Key::Left, Key::Down, Key::Num1};

// Where the target is, seen from ship 1.
struct Sighting {
  double reach;    // distance, in zoom 1 units as weapon ranges are given
  double bearing;  // relative to the bow, 0..256, clockwise on screen
  double offBow() const { return bearing > 128 ? bearing - 256 : bearing; }  // -128..128
};

Sighting sight(const TForm1& form, const Tlod& ship, const Tlod& target) {
  return {std::hypot(target.x - ship.x, target.y - ship.y) * form.ZoomLevel,
          relativeBearing(bearingTo(ship.x, ship.y, target.x, target.y), ship.heading)};
}

void set(KeySet& keys, Key key) { keys.set(std::size_t(key)); }

// Numeric pad 4 and 6 turn by turnRate; a turn that would overshoot further
// than the bow is off now is not made.
void steer(const Tlod& ship, const Sighting& seen, KeySet& keys) {
  const double deadBand = std::max(kDeadAhead, ship.turnRate / 2.0);
  if (seen.offBow() < -deadBand) set(keys, Key::Num4);
  if (seen.offBow() > deadBand) set(keys, Key::Num6);
}

// Near top speed, but slow when very close so the bow can come round.
void throttle(const Tlod& ship, const Tlod& target, const Sighting& seen, KeySet& keys) {
  const bool veryClose = seen.reach < kCloseRadii * (ship.radius + target.radius);
  const double wanted = veryClose ? ship.maxSpeed * kCloseSpeedShare : ship.maxSpeed;
  if (ship.speed < wanted) set(keys, Key::Num8);
  if (ship.speed > wanted + ship.acceleration) set(keys, Key::Num2);
}

// Every weapon whose range the target is within; the weapons check their arcs.
void fire(const Sighting& seen, KeySet& keys) {
  for (const FireKey& fire : kFireKeys)
    if (seen.reach <= fire.reach) set(keys, fire.key);
}

void reinforceShield(const Tlod& ship, const Sighting& seen, KeySet& keys) {
  const int arc = facingShield(seen.bearing);
  if (arc == 0 || ship.shieldPct[arc] <= 0) return;  // on a boundary, or an arc the ship never had
  const bool collapsing = percentOf(ship.shield[arc], ship.shieldPct[arc]) < kCollapsingPercent;
  if (collapsing && ship.energy >= kReinforcementCost && ship.shieldEmitterState[arc] <= kDamaged)
    set(keys, kArcKeys[arc - 1]);
}

bool aloneOnItsSide(const TForm1& form) {
  for (int n = 2; n <= form.ShipCount; ++n)
    if (form.Ships[n].side == form.Ships[1].side && form.Ships[n].hull > 0) return false;
  return true;
}

// Emergency warp on numeric pad 1: only for a lone, badly hit ship whose
// captain will go, and only until the warp is under way (pressed again at
// warp it would drop out). Against a retreating target the key pursues instead.
void retreat(const TForm1& form, const Tlod& target, KeySet& keys) {
  const Tlod& ship = form.Ships[1];
  const bool refuses = std::ranges::find(kRefusingFactions, ship.factionCode) != std::end(kRefusingFactions);
  const bool underWay = ship.warpEngage || ship.warping || ship.fleeing || ship.pursuit;
  if (hullPercent(ship) <= kRetreatHullPercent && aloneOnItsSide(form) && !refuses && !underWay &&
      target.aiOrder != kRetreating)
    set(keys, Key::Num1);
}

const Tlod* livingEnemyTarget(const TForm1& form) {
  const Tlod& ship = form.Ships[1];
  if (ship.target < 1 || ship.target > form.ShipCount) return nullptr;
  const Tlod& target = form.Ships[ship.target];
  return target.hull > 0 && target.side != ship.side ? &target : nullptr;
}

}  // namespace

KeySet chooseKeys(const TForm1& form, const KeySet& heldLastTick) {
  KeySet keys;
  const Tlod& ship = form.Ships[1];
  const Tlod* target = livingEnemyTarget(form);
  if (ship.hull <= 0 || !target) return keys;
  const Sighting seen = sight(form, ship, *target);
  steer(ship, seen, keys);
  throttle(ship, *target, seen, keys);
  fire(seen, keys);
  reinforceShield(ship, seen, keys);
  retreat(form, *target, keys);
  for (Key key : kOncePerPress)
    if (holds(heldLastTick, key)) keys.reset(std::size_t(key));
  return keys;
}

void Autopilot::pressKeys(TForm1& form) {
  const KeySet next = chooseKeys(form, held_);
  for (std::size_t k = 0; k < next.size(); ++k)
    if (next[k] != held_[k]) form.Input.setKey(Key(k), next[k]);
  held_ = next;
}

}  // namespace vx::sim
