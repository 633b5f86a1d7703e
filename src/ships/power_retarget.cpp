#include <algorithm>
#include <cmath>

#include "ships/power.h"
#include "state/rounding.h"

namespace vx {

namespace {

int pixelDistance(const Tlod& a, const Tlod& b) { return roundToInt(std::hypot(b.x - a.x, b.y - a.y)); }

bool isLivingEnemy(const TForm1& form, const Tlod& ship, int candidate) {
  if (candidate < 1 || candidate > form.ShipCount) return false;
  const Tlod& other = form.Ships[candidate];
  return other.side != ship.side && other.hull > 0;
}

}  // namespace

void retargetNearestEnemy(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  const int count = form.ShipCount;
  for (int i = 1; i <= count; ++i) ship.distanceTo[i] = pixelDistance(ship, form.Ships[i]);
  std::sort(ship.distanceTo.begin(), ship.distanceTo.begin() + count);

  // Entry 1 is the ship itself. Going out from the nearest distance, the last
  // enemy at each distance becomes the candidate, and a candidate stays until
  // another enemy replaces it; the search stops as soon as the candidate is a
  // living enemy. Since the candidate starts as the current target, a living
  // target survives whenever the nearest ship is a friend. Every distance is
  // met in one round, and a further round would only repeat it, so when one
  // round finds no living enemy the target stays.
  int candidate = ship.target;
  for (int k = 2; k <= count; ++k) {
    for (int i = 1; i <= count; ++i) {
      const Tlod& other = form.Ships[i];
      if (other.side != ship.side && pixelDistance(ship, other) == ship.distanceTo[k]) candidate = i;
    }
    if (isLivingEnemy(form, ship, candidate)) {
      ship.target = byte(candidate);
      return;
    }
  }
}

}  // namespace vx
