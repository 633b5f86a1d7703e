#include "sim/captain_pilot.h"

#include <cmath>

#include "ai/ai_tick.h"
#include "ai/ship_ai.h"
#include "state/named_classes.h"

namespace vx::sim {

namespace {

// The key that gives each order the captain sets for one tick.
struct OrderKey {
  byte Tlod::*order;
  Key key;
};
constexpr OrderKey kOrderKeys[] = {{&Tlod::fireSalvo, Key::C},
                                   {&Tlod::firePulse, Key::V},
                                   {&Tlod::fireBeams, Key::Space},
                                   {&Tlod::tractorOrder, Key::H}};

constexpr double kGoneDistance = 50000;  // at zoom 1, as the others are lost from ship 1
constexpr int kGiveUpTicks = 900;        // 30 s of a chase without a hit on the quarry

bool heldByStasis(const TForm1& form, const Tlod& ship) {
  return form.SideInStasis[ship.side] == 1 && ship.className != special::kTessel;
}

const Tlod* targetOfShipOne(const TForm1& form) {
  const int target = form.Ships[1].target;
  return target >= 1 && target <= form.ShipCount ? &form.Ships[target] : nullptr;
}

// The captain's retreat would carry ship 1 on for ever: the others leave when
// far enough from ship 1, ship 1 when as far from its target.
void leaveWhenGone(TForm1& form) {
  Tlod& ship = form.Ships[1];
  const Tlod* target = targetOfShipOne(form);
  if (ship.aiOrder != kRetreatWarp || !ship.warping || !target) return;
  if (std::hypot(target->x - ship.x, target->y - ship.y) <= kGoneDistance / form.ZoomLevel) return;
  ship.departed = 1;
  form.PlayerEscaped = 1;
}

// Ship 1 at warp after a target that is itself retreating at warp.
const Tlod* fleeingQuarry(const TForm1& form) {
  const Tlod* target = targetOfShipOne(form);
  if (!form.Ships[1].warping || !target) return nullptr;
  return target->aiOrder == kRetreatWarp && target->warping && !target->departed ? target : nullptr;
}

}  // namespace

void CaptainPilot::pressKeys(TForm1& form) {
  KeySet next;
  const Tlod& ship = form.Ships[1];
  for (const OrderKey& o : kOrderKeys)
    if (ship.hull > 0 && ship.*o.order) next.set(std::size_t(o.key));
  for (std::size_t k = 0; k < next.size(); ++k)
    if (next[k] != held_[k]) form.Input.setKey(Key(k), next[k]);
  held_ = next;
}

// A retreating ship leaves only once far from ship 1, so a captain matching
// its speed would follow it for ever. A player breaks off a chase that does no
// harm; the captain does too, and the quarry gets away.
void CaptainPilot::letFutileChaseGo(TForm1& form) {
  const Tlod* quarry = fleeingQuarry(form);
  if (!quarry) {
    chase_ = {};
    return;
  }
  const double left = quarry->hull + quarry->armour;
  if (chase_.quarry != form.Ships[1].target || left < chase_.lowestHullAndArmour)
    chase_ = {form.Ships[1].target, left, 0};
  if (++chase_.ticksUnhurt < kGiveUpTicks) return;
  form.Ships[chase_.quarry].departed = 1;
  form.EnemyEscaped = 1;
}

void CaptainPilot::command(TForm1& form) {
  const Tlod& ship = form.Ships[1];
  if (ship.hull <= 0 || heldByStasis(form, ship)) return;
  shipAi(form, 1);
  leaveWhenGone(form);
  letFutileChaseGo(form);
}

}  // namespace vx::sim
