// Pulse fire: every charged cannon of the group at once, aimed at the point
// where the target will be when the bolts get there.
#include <string_view>

#include "state/rounding.h"
#include "state/trig256.h"
#include "state/bearing.h"
#include "weapons/fire_control.h"
#include "weapons/pulse_steps.h"
#include "weapons/weapon_sounds.h"

namespace vx {

namespace {

constexpr double kRange = 2000;
constexpr std::string_view kOutOfRange = "We are not in range to fire pulse weapons";
constexpr int kFireKeyDelay = 10;
constexpr int kMostLeadSteps = 150;
constexpr double kWarpBoltPace = 3;

// Steps the target along its course, one tick at a time, until a bolt would
// have covered the distance from the ship to it.
MapPoint interceptPoint(const Tlod& ship, const PulseGroup& group, const Tlod& target) {
  // A record without an engine state moves as an intact one.
  const double pace = target.speed / (target.engineState ? target.engineState : 1);
  const double boltPace = group.boltSpeed * (ship.warping ? kWarpBoltPace : 1);
  MapPoint point{target.x, target.y};
  double travelled = 0;
  for (int step = 1; step <= kMostLeadSteps; ++step) {
    point.x += pace * Cos256(target.desiredHeading);
    point.y += pace * Sin256(target.desiredHeading);
    travelled += boltPace;
    if (travelled > distanceFrom(ship, point)) break;
  }
  return point;
}

// Along the group axis when aimed by hand, else from the mount at `aim`.
byte boltHeading(const Tlod& ship, int g, MapPoint mount, MapPoint aim) {
  if (ship.pulseManual) return groupAxis(ship, g);
  return byte(roundToInt(arcBearing(mount.x - aim.x, mount.y - aim.y) + 128));
}

void launch(TForm1& form, int n, int g, int j, PulseSlot& slot, MapPoint aim) {
  const Tlod& ship = form.Ships[n];
  const PulseGroup& group = ship.pulseGroups[g];
  const MapPoint mount = mountPosition(ship, group.cannonAngle[j], group.cannonRadius[j]);
  slot.slotX = mount.x;
  slot.slotY = mount.y;
  slot.inFlight = 1;
  countShot(form, n, &Tlod::pulseShotsByPlayer);
  playAtDistance(form, "pulse", ship.x, ship.y);
  slot.slotHeading = boltHeading(ship, g, mount, aim);
  slot.reloadProgress = 0;
  slot.ready = 0;
  form.PulseKeyDelay = kFireKeyDelay;
}

}  // namespace

void firePulses(TForm1& form, int n, int g) {
  Tlod& ship = form.Ships[n];
  if (!takeAim(form, n, g, {ship.firePulse, kRange, kOutOfRange})) return;
  PulseGroup& group = ship.pulseGroups[g];
  const MapPoint aim = ship.pulseManual ? MapPoint{} : interceptPoint(ship, group, form.Ships[ship.target]);
  for (int j = 1; j <= group.cannonCount; ++j) {
    if (!mountWorks(group.cannonState[j])) continue;
    const int s = highestReadySlot(group.slots[j], group.shotCount[j]);
    if (s != 0) launch(form, n, g, j, group.slots[j][s], aim);
  }
}

}  // namespace vx
