#include "ships/power.h"
#include "state/rounding.h"

namespace vx {

namespace {

// Counts the ticks towards the interval (also while paused); true once the
// interval is reached and the game runs, which starts the count again.
bool intervalElapsed(std::int32_t& counter, std::int32_t interval, bool paused) {
  if (counter < interval) ++counter;
  if (counter < interval || paused) return false;
  counter = 0;
  return true;
}

// Arcs pushed above full strength by reinforcement, and arcs whose emitter is
// out of action, do not regenerate.
bool arcRegenerates(const Tlod& ship, int arc) {
  return ship.shieldPct[arc] > 0 && percentOf(ship.shield[arc], ship.shieldPct[arc]) < 100 &&
         ship.shieldEmitterState[arc] < kInoperative;
}

}  // namespace

void regenerateShieldsAndEnergy(Tlod& ship, bool paused) {
  if (intervalElapsed(ship.shieldRegenCounter, ship.shieldRegenInterval, paused))
    for (int arc = 1; arc <= 4; ++arc)
      if (arcRegenerates(ship, arc)) ship.shield[arc] += 5;
  if (intervalElapsed(ship.energyRegenCounter, ship.energyRegenInterval, paused) &&
      ship.energy < ship.energyMax)
    ++ship.energy;
}

}  // namespace vx
