#include <algorithm>
#include <array>

#include "ships/power.h"

namespace vx {

namespace {

constexpr int kMaxPower = 10;

// Each table is indexed by the units of power given to the system, 0..10.
using PowerTable = std::array<int, kMaxPower + 1>;

constexpr PowerTable kPulseRecharge = {18000, 1900, 1300, 900, 800, 700, 700, 600, 600, 600, 500};
constexpr PowerTable kShieldRegenTicks = {180, 64, 48, 40, 36, 32, 32, 28, 28, 28, 24};
constexpr PowerTable kTopSpeedChange = {-8, -6, -2, 0, 1, 2, 2, 3, 3, 3, 4};  // pixels at zoom 1
constexpr PowerTable kEnergyRegenTicks = {180, 80, 64, 40, 36, 32, 32, 28, 28, 28, 24};

int lookUp(const PowerTable& table, int power) { return table[std::size_t(std::clamp(power, 0, kMaxPower))]; }

}  // namespace

void applyPowerSettings(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.pulseRecharge = lookUp(kPulseRecharge, ship.powerWeapons);
  ship.shieldRegenInterval = lookUp(kShieldRegenTicks, ship.powerShields);
  // Wrecked engines leave the top speed wherever it was.
  if (ship.engineState != kDestroyed)
    ship.maxSpeed = ship.maxSpeedCopy + double(lookUp(kTopSpeedChange, ship.powerEngines)) / form.ZoomLevel;
  // A hit on the energy source can take away power that is still allotted;
  // the shortfall leaves nothing free rather than a negative reserve.
  const int unallotted = ship.energySource - ship.powerWeapons - ship.powerShields - ship.powerEngines;
  ship.powerFree = byte(std::clamp(unallotted, 0, kMaxPower));
  ship.energyRegenInterval = lookUp(kEnergyRegenTicks, ship.powerFree);
}

}  // namespace vx
