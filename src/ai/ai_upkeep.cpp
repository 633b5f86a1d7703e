// Steps 1 to 5: upkeep before the captain decides anything.
#include "ai/ai_orders_rules.h"
#include "ships/power_torpedo_slots.h"
#include "ships/report_warheads.h"

namespace vx {

namespace {

constexpr int kFireCycle = 30;
constexpr int kFireTick = 15;
constexpr double kSpentWarpSpeed = 20;  // a warp this slow has run out
constexpr std::int32_t kChaseTicks = 150;

// The magazine a captain turns to when its tubes run dry; 0 when it has none.
int otherKind(const Tlod& ship) {
  const int kind = ship.torpedoKind == kSpecialWarhead    ? kStandardWarhead
                   : ship.torpedoKind == kStandardWarhead ? kSpecialWarhead
                                                          : 0;
  return kind != 0 && ship.torpedoStock[kind] > 0 ? kind : 0;
}

struct Tubes {
  int count = 0;
  int armed = 0;  // with a warhead allotted
};

Tubes countTubes(const Tlod& ship) {
  Tubes tubes;
  forEachTorpedoSlot(ship, [&](const TorpedoSlot& slot) {
    ++tubes.count;
    if (slot.reloadable) ++tubes.armed;
  });
  return tubes;
}

}  // namespace

// Step 1.
void tidyDamage(AiTick& t) {
  if (t.ship.armour < 0) t.ship.armour = 0;
  if (hullShare(t.ship) > kWreckedPercent) t.ship.tractorHeld = 0;
}

// Step 2: torpedoes, pulses and beams go together once a cycle. A ship at
// exactly the wreck line keeps last tick's orders.
void paceFire(AiTick& t) {
  Tlod& ship = t.ship;
  ++ship.fireCycle;
  const int hull = hullPercent(ship);
  if (hull != kWreckedPercent) {
    const byte fire = hull > kWreckedPercent && ship.fireCycle == kFireTick;
    ship.fireSalvo = ship.firePulse = ship.fireBeams = fire;
  }
  if (ship.fireCycle >= kFireCycle) ship.fireCycle = 0;
}

// Step 3.
void endSlowWarp(AiTick& t) {
  Tlod& ship = t.ship;
  if (!ship.warping || ship.speed >= mapUnits(t.form, kSpentWarpSpeed)) return;
  ship.speed = ship.maxSpeed;
  ship.warping = ship.pursuit = ship.warpEngage = 0;
}

// Step 4: a target warming its warp engines is rushed before it can go.
void answerTargetsWarp(AiTick& t) {
  if (!t.target.warpEngage || t.target.warping) return;
  if (t.ship.aiOrder == kRetreatWarp || t.ship.aiOrder == kClosingWarp) return;
  t.order(kAttackRun, kChaseTicks);
}

// Step 5: with every tube dry the captain loads the other magazine. Torpedoes
// in the tubes go back to the old one; the tubes are allotted warheads of
// the new kind while it lasts. A ship without tubes, or with nothing to
// switch to, keeps what it has.
void switchEmptyTorpedoKind(AiTick& t) {
  Tlod& ship = t.ship;
  const int newKind = otherKind(ship);
  const Tubes tubes = countTubes(ship);
  if (newKind == 0 || tubes.count == 0 || tubes.armed > 0) return;
  const int oldKind = ship.torpedoKind;
  ship.torpedoKind = byte(newKind);
  refillTubes(ship, oldKind);
}

}  // namespace vx
