#pragma once
// Walks the torpedo slots that can hold a warhead: those of the launchers in
// use in the ship's present torpedo groups.
#include "state/tlod.h"

namespace vx {

// Calls fn(slot) for each slot; Ship is Tlod or const Tlod.
template <class Ship, class Fn>
void forEachTorpedoSlot(Ship& ship, Fn&& fn) {
  for (auto& group : ship.torpedoGroups) {
    if (!group.present) continue;
    for (int launcher = 1; launcher <= group.launcherCount; ++launcher)
      for (int slot = 1; slot <= group.slotCount[launcher]; ++slot) fn(group.slots[launcher][slot]);
  }
}

// After a change of warhead kind: torpedoes in the tubes go back to the old
// kind's magazine and the tubes are allotted warheads of the new kind while
// it lasts.
void refillTubes(Tlod& ship, int oldKind);

}  // namespace vx
