// Power sharing and the course of motion.
#include "ai/ai_orders_rules.h"
#include "state/named_classes.h"

namespace vx {

namespace {

struct PowerShare {
  byte weapons, shields, engines;
};
constexpr PowerShare kBattle{4, 3, 3};
constexpr PowerShare kUnopposed{7, 0, 3};        // nobody is shooting back
constexpr PowerShare kStarbaseBattle{4, 6, 0};

constexpr double kFarRange = 4000;
constexpr double kBattleRange = 2000;
constexpr double kCloseRange = 1000;
constexpr double kDashBonus = 4;  // over top speed, with every unit in the engines
constexpr byte kCruiseEngines = 3;

constexpr int kTumbleStep = 2;
constexpr double kDriftSpeed = 2;
constexpr byte kFalchionFade = 10;

void share(Tlod& ship, PowerShare power) {
  ship.powerWeapons = power.weapons;
  ship.powerShields = power.shields;
  ship.powerEngines = power.engines;
}

void cruise(Tlod& ship) { ship.maxSpeed = ship.speed = ship.maxSpeedCopy; }

bool isStarbase(const Tlod& ship) { return ship.className == special::kStarbase; }

// Some other living ship has this one as its target.
bool hunted(const TForm1& form, int n) {
  for (int k = 1; k <= form.ShipCount; ++k)
    if (k != n && form.Ships[k].hull > 0 && form.Ships[k].target == n) return true;
  return false;
}

}  // namespace

// Step 24: everything to the engines while the target is far, a battle share
// once close; an unopposed ship puts its power into the guns.
void sharePower(AiTick& t) {
  Tlod& ship = t.ship;
  const bool manoeuvring = !isSetOrder(ship.aiOrder);
  const bool underWay = manoeuvring && !isStation(ship) && !ship.cloaked;
  if (underWay && !within(t, kFarRange)) {
    share(ship, {0, 0, ship.energySource});
    ship.maxSpeed = ship.maxSpeedCopy + mapUnits(t.form, kDashBonus);
    ship.speed = ship.maxSpeed;
  }
  if (ship.powerEngines == ship.energySource && within(t, kBattleRange) && manoeuvring) {
    share(ship, kBattle);
    cruise(ship);
  }
  if (underWay && within(t, kFarRange)) {
    ship.powerEngines = kCruiseEngines;
    cruise(ship);
  }
  const bool isHunted = hunted(t.form, t.n);
  if (!isHunted && within(t, kFarRange)) {
    share(ship, isStarbase(ship) ? PowerShare{ship.energySource, 0, 0} : kUnopposed);
    ship.powerFree = 0;
  }
  if (isHunted && within(t, kCloseRange)) {
    share(ship, isStarbase(ship) ? kStarbaseBattle : kBattle);
    ship.powerFree = 0;
  }
}

// Step 25: a ship under control travels where it points; a crippled one
// tumbles and drifts.
void courseOfMotion(AiTick& t) {
  Tlod& ship = t.ship;
  if (isStation(ship)) return;
  const int hull = hullPercent(ship);
  const bool underControl = ship.warping ? hull > kWreckedPercent : hull >= kWreckedPercent;
  if (ship.engineState != kDestroyed && underControl) ship.desiredHeading = ship.heading;
  if (!isCrippled(ship)) return;
  if (!special::isCube(ship.className)) turnBy(ship, kTumbleStep);  // cubes are the same from every side
  if (!ship.tractorHeld) ship.speed = mapUnits(t.form, kDriftSpeed);
}

// Step 26: a Falchion's hull fades of its own accord.
void fadeFalchion(AiTick& t) {
  if (t.ship.className == special::kFalchion && t.ship.opacity > kFalchionFade) t.ship.opacity -= kFalchionFade;
}

}  // namespace vx
