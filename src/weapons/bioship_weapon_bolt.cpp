#include "weapons/bioship_weapon_bolt.h"

#include <cmath>
#include <cstdlib>

#include "state/rounding.h"
#include "state/trig256.h"

namespace vx {

namespace {

constexpr int kStepAtMost = 20;    // each step reaches up to this much further
constexpr int kStartSpread = 20;   // angle steps the first step may stray over
constexpr int kNarrowestSpread = 5;
constexpr int kAreaLimit = 3000;   // a bolt that gets this far has missed

Point pointFrom(const Tlod& ship, double distance, int angle) {
  return {roundToInt(ship.x + distance * Cos256(angle)), roundToInt(ship.y + distance * Sin256(angle))};
}

bool outsideArea(Point p) { return std::abs(p.x) > kAreaLimit || std::abs(p.y) > kAreaLimit; }

bool within(Point p, const Tlod& ship) { return std::hypot(p.x - ship.x, p.y - ship.y) < ship.radius; }

}  // namespace

bool drawBolt(TForm1& form, const Tlod& ship, const Tlod* target) {
  Canvas& canvas = form.Draw.canvas();
  const Point emitter = pointFrom(ship, ship.beamRadius[1], ship.beamAngle[1] + ship.heading);
  canvas.moveTo(emitter.x, emitter.y);
  int reach = 0, spread = kStartSpread;
  for (;;) {
    reach += form.random(kStepAtMost);
    const int angle = form.random(spread) + ship.heading - roundToInt(spread / 2.0);
    const Point p = pointFrom(ship, reach, angle);
    canvas.lineTo(p.x, p.y);
    if (outsideArea(p)) return false;
    if (spread > kNarrowestSpread) --spread;
    if (target && within(p, *target)) return true;
  }
}

}  // namespace vx
