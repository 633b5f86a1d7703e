#pragma once
// What torpedo launchers and pulse cannons share before a shot leaves: the
// target, its lock and range, the mounts, the group axes and the shot counts.
#include <cstdint>
#include <string_view>

#include "state/form.h"

namespace vx {

// A point on the battle map (stored map units).
struct MapPoint {
  double x = 0, y = 0;
};

// A Falchion's cloak plays by its own rules for lock-on, shields and armour.
bool isFalchion(const Tlod& ship);

// Ship `number` when it names a ship of the battle, else nullptr.
Tlod* battleShip(TForm1& form, int number);
const Tlod* battleShip(const TForm1& form, int number);

double distanceFrom(const Tlod& ship, MapPoint point);

// Axis of launcher or cannon group g (1 forward, 2 starboard, 3 aft, 4 port).
byte groupAxis(const Tlod& ship, int g);

// Where a mount at `angle` (from the ship's heading) and `radius` sits.
MapPoint mountPosition(const Tlod& ship, int angle, double radius);

// Damage beyond Destroyed counts as Destroyed.
void settleMountStates(Array1<byte, kLaunchersPerGroup>& states);

// Inoperative and destroyed mounts neither fire nor reload.
inline bool mountWorks(byte state) { return state != kInoperative && state != kDestroyed; }

// The highest numbered ready slot of a mount with `count` slots, or 0.
template <class Slots>
int highestReadySlot(const Slots& slots, int count) {
  for (int s = count; s >= 1; --s)
    if (slots[s].ready) return s;
  return 0;
}

struct FireOrder {
  byte given = 0;                    // the ship's order for this weapon
  double range = 0;                  // at zoom level 1
  std::string_view outOfRangeReport; // what ship 1's crew says beyond range
};

// Whether group g of ship n may fire on the ship's target under `order`: the
// target is alive, in the group's arc, within range and locked on. When it is
// only out of range, ship 1's crew reports so.
bool takeAim(TForm1& form, int n, int g, const FireOrder& order);

// A shot leaves ship n: counts attacks on ship 1 and ship 1's own shots.
void countShot(TForm1& form, int n, std::int32_t Tlod::*playerShots);

}  // namespace vx
