#include "sim/captain_pilot.h"

#include <cmath>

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

constexpr int kRetreatWarp = 6;          // aiOrder of a ship leaving the battle
constexpr double kGoneDistance = 50000;  // at zoom 1, as the others are lost from ship 1

bool heldByStasis(const TForm1& form, const Tlod& ship) {
  return form.SideInStasis[ship.side] == 1 && ship.className != special::kTessel;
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

// The captain's retreat would carry ship 1 on for ever: the others leave when
// far enough from ship 1, ship 1 when as far from its target.
void leaveWhenGone(TForm1& form) {
  Tlod& ship = form.Ships[1];
  if (ship.aiOrder != kRetreatWarp || !ship.warping || ship.target < 1 || ship.target > form.ShipCount) return;
  const Tlod& target = form.Ships[ship.target];
  if (std::hypot(target.x - ship.x, target.y - ship.y) <= kGoneDistance / form.ZoomLevel) return;
  ship.departed = 1;
  form.PlayerEscaped = 1;
}

void CaptainPilot::command(TForm1& form) {
  const Tlod& ship = form.Ships[1];
  if (ship.hull <= 0 || heldByStasis(form, ship)) return;
  shipAi(form, 1);
  leaveWhenGone(form);
}

}  // namespace vx::sim
