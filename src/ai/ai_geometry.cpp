/*
 * Measures a captain's ship against others: hull and shield shares left, straight-line distances
 * and bearings relative to a heading. Turning steps the heading and the hit marker together, and
 * ship 1 hears the warp sound more faintly the farther away the ship is. Every length is scaled by
 * the form's zoom.
 */
#include "ai/ai_geometry.h"

#include <cmath>

#include "state/rounding.h"
#include "state/bearing.h"

namespace vx {

namespace {

constexpr int kFarAway = 6000;     // beyond this a warp is heard...
constexpr int kFarVolume = 8000;   // ...this faintly
constexpr int kDeadAhead = 4;

}  // namespace

double hullShare(const Tlod& ship) { return percentOf(ship.hull, ship.hullPct); }

double shieldShare(const Tlod& ship, int shield) {
  // A shield whose shieldPct is 0 or below gives 0 rather than dividing by it.
  return ship.shieldPct[shield] > 0 ? ship.shield[shield] / ship.shieldPct[shield] : 0;
}

double distanceBetween(const Tlod& a, const Tlod& b) { return std::hypot(a.x - b.x, a.y - b.y); }

double mapUnits(const TForm1& form, double units) { return units / form.ZoomLevel; }

double relativeBearingTo(const Tlod& ship, double x, double y) {
  return relativeBearing(bearingTo(ship.x, ship.y, x, y), ship.heading);
}

double bearingSeenFrom(const Tlod& from, const Tlod& ship) { return relativeBearingTo(from, ship.x, ship.y); }

void turnBy(Tlod& ship, int steps) {
  // The byte cast wraps the heading into 0..255, so 254 plus 4 becomes 2. The hit marker is not
  // wrapped.
  ship.heading = byte(ship.heading + steps);
  ship.hitAngle += steps;
}

void turnTowards(Tlod& ship, double r) {
  // Bearings from 4 to 128 and from 252 to 256 leave the heading alone, as does exactly 128, which
  // is dead astern.
  if (r > kDeadAhead && r < 128) turnBy(ship, ship.turnRate);
  if (r > 128 && r < 256 - kDeadAhead) turnBy(ship, -ship.turnRate);
}

void turnAway(Tlod& ship, double r) {
  // Between 124 and 132, near dead astern, the ship already faces away and holds its heading.
  if (r > 0 && r < 124) turnBy(ship, -ship.turnRate);
  if (r > 132 && r < 256) turnBy(ship, ship.turnRate);
}

int warpVolume(const TForm1& form, const Tlod& ship) {
  const Tlod& ship1 = form.Ships[1];
  int term = roundToInt(std::hypot(ship.x - ship1.x, ship.y - ship1.y) * form.ZoomLevel);
  // Distance at zoom 2 of 100 gives a term of 200. Any term past 6000 jumps to 8000, not to its
  // own value.
  if (term > kFarAway) term = kFarVolume;
  return -form.SoundAttenuation - term;
}

}  // namespace vx
