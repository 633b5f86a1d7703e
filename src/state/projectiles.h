#pragma once
// Torpedoes and pulse bolts live in the launcher and cannon slots of the ship
// that fired them; these helpers reach every one that is in flight.
#include "state/tlod.h"

namespace vx {

// Calls fn(x, y) with references to the position of every torpedo and pulse
// bolt of the ship that is in flight. Only the slots of the mounts a ship's
// definition gives it can fire, so the empty rest of the tables is skipped.
template <class Fn>
void forEachProjectileInFlight(Tlod& ship, Fn&& fn) {
  for (auto& group : ship.torpedoGroups)
    for (int j = 1; j <= group.launcherCount; ++j)
      for (int s = 1; s <= group.slotCount[j]; ++s)
        if (TorpedoSlot& slot = group.slots[j][s]; slot.inFlight) fn(slot.slotX, slot.slotY);
  for (auto& group : ship.pulseGroups)
    for (int j = 1; j <= group.cannonCount; ++j)
      for (int s = 1; s <= group.shotCount[j]; ++s)
        if (PulseSlot& slot = group.slots[j][s]; slot.inFlight) fn(slot.slotX, slot.slotY);
}

inline void moveProjectilesInFlight(Tlod& ship, double dx, double dy) {
  forEachProjectileInFlight(ship, [dx, dy](double& x, double& y) {
    x += dx;
    y += dy;
  });
}

}  // namespace vx
