#pragma once
// Ship 1's target as the HUD reads it.
#include "state/form.h"

namespace vx::hud {

// Ship 1's target, or nullptr when it names no ship of the battle.
inline const Tlod* playerTarget(const TForm1& form) {
  const int n = form.Ships[1].target;
  return n >= 1 && n <= form.ShipCount ? &form.Ships[n] : nullptr;
}

// The target, when it is alive and not ship 1 itself.
inline const Tlod* livingTarget(const TForm1& form) {
  const Tlod* target = playerTarget(form);
  return target && target->hull > 0 && form.Ships[1].target != 1 ? target : nullptr;
}

}  // namespace vx::hud
