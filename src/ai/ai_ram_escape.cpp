// Steps 31 to 34: ramming, the bioship's beam lock, letting the player's ship
// go, and being held by a tractor beam.
#include "ai/ai_behaviour_rules.h"
#include "state/report_lines.h"
#include "state/bearing.h"

namespace vx {

namespace {

constexpr double kRamThrust = 2;          // map units per tick gained every tick
constexpr double kRamDamagePerWarhead = 270;
constexpr double kEscapeRange = 40000;    // map units from the pursuer

// What the shield cannot hold goes into the armour, and on into the hull.
void strike(Tlod& target, int shield, double damage) {
  double& left = target.shield[shield];
  left -= damage;
  if (left < 0) {
    target.armour += left;
    left = 0;
  }
  if (target.armour < 0) {
    target.hull += target.armour;
    target.armour = 0;
  }
}

}  // namespace

// Step 31: the rammer gathers speed straight at the target; on contact its
// whole load of special warheads goes off against the facing it meets, and
// the rammer is lost whatever the target's shield held.
void ram(AiTick& t) {
  Tlod& ship = t.ship;
  Tlod& target = t.target;
  if (ship.aiOrder != kRam) return;
  ship.speed += mapUnits(t.form, kRamThrust);
  turnTowards(ship, t.bearing);
  if (distanceBetween(ship, target) >= ship.radius + target.radius) return;
  if (const int facing = facingShield(bearingSeenFrom(target, ship)); facing != 0)
    strike(target, facing, kRamDamagePerWarhead * ship.torpedoStock[1]);
  ship.hull = 0;
}

// Step 32: the bioship holds its discharge on the target.
void beamLock(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.aiOrder != kBeamLock) return;
  ship.speed = ship.maxSpeedCopy;
  turnTowards(ship, t.bearing);
}

// Step 33: an enemy still able to follow gives up once ship 1 has fled far
// enough; ship 1 has left the battle.
void playerEscape(AiTick& t) {
  Tlod& ship = t.ship;
  Tlod& ship1 = t.form.Ships[1];
  if (!ship1.fleeing || ship.side != 2 || !canDrive(ship)) return;
  if (distanceBetween(ship, ship1) <= mapUnits(t.form, kEscapeRange)) return;
  ship.pursuit = ship.warping = 0;
  t.order(kHold, kUntilDone);
  ship1.departed = 1;
  if (!t.form.SideTwoDestroyed) t.form.PlayerEscaped = 1;
  post(t.form.ReportLines, "They are not following us.");
}

// Step 34: a ship held by a tractor beam goes nowhere.
void holdTractored(AiTick& t) {
  if (t.ship.tractorHeld) t.ship.speed = 0;
}

}  // namespace vx
