#include "ships/commands_helm.h"

#include <algorithm>

#include "ships/commands_rules.h"

namespace vx {

namespace {

constexpr int kHighEnergyTurnBonus = 2;  // over turnRate, when turning on the hard turn key alone
constexpr int kHighEnergyTurnCost = 1;   // energy per tick
constexpr int kHighEnergyTurnFloor = 2;  // energy must be above this

struct TurnKeys {
  bool CommandKeys::*turn;
  bool CommandKeys::*hardTurn;
  int direction;
  std::uint8_t HelmFlashes::*turnFlash;
  std::uint8_t HelmFlashes::*hardTurnFlash;
};
constexpr TurnKeys kTurnKeys[] = {
    {&CommandKeys::turnLeft, &CommandKeys::hardTurnLeft, -1, &HelmFlashes::turnLeft, &HelmFlashes::hardTurnLeft},
    {&CommandKeys::turnRight, &CommandKeys::hardTurnRight, +1, &HelmFlashes::turnRight, &HelmFlashes::hardTurnRight},
};

// A hit effect is drawn at hitAngle around the hull, so it turns with the ship.
void turn(Tlod& ship, int steps) {
  ship.heading = byte(ship.heading + steps);
  ship.hitAngle += steps;
}

// Held together with the ordinary turn key it doubles that turn; alone it
// turns a little more than an ordinary turn.
void highEnergyTurn(TForm1& form, const TurnKeys& side, bool ordinaryTurnHeld) {
  Tlod& ship = form.Ships[1];
  if (ship.energy <= kHighEnergyTurnFloor || ship.turnRate == 0) {
    postUnlessNewest(form.ReportLines, "Not enough energy for high energy turn");
    return;
  }
  const int steps = ordinaryTurnHeld ? ship.turnRate : ship.turnRate + kHighEnergyTurnBonus;
  turn(ship, side.direction * steps);
  form.Flashes.*side.hardTurnFlash = 1;
  ship.energy -= kHighEnergyTurnCost;
}

void steer(TForm1& form, const CommandKeys& keys) {
  Tlod& ship = form.Ships[1];
  for (const TurnKeys& side : kTurnKeys) {
    const bool ordinaryTurnHeld = keys.*side.turn;
    if (ordinaryTurnHeld) {
      turn(ship, side.direction * ship.turnRate);
      form.Flashes.*side.turnFlash = 1;
    }
    if (keys.*side.hardTurn) highEnergyTurn(form, side, ordinaryTurnHeld);
  }
}

void throttle(TForm1& form, const CommandKeys& keys, bool free) {
  Tlod& ship = form.Ships[1];
  if (ship.warping || ship.engineState >= kDestroyed) return;
  if (keys.speedUp && free) {
    ship.speed = std::min(ship.speed + ship.acceleration, ship.maxSpeed);
    form.Flashes.speedUp = 1;
  }
  if (keys.slowDown && free) {
    ship.speed -= ship.acceleration;
    form.Flashes.slowDown = 1;
  }
  if (keys.fullStop) ship.speed = 0;  // answers even in stasis
}

// Above maxSpeed only at warp; astern only as far as engine power allows
// (two or fewer units: at most that many pixels per tick at full zoom).
void limitSpeed(TForm1& form) {
  Tlod& ship = form.Ships[1];
  if (ship.speed > ship.maxSpeed && !ship.warping && !ship.warpEngage && !ship.pursuit) ship.speed = ship.maxSpeed;
  ship.speed = std::max(ship.speed, ship.minSpeed);
  constexpr int kFullAsternPower = 3;
  if (ship.powerEngines < kFullAsternPower) {
    ship.speed = std::max(ship.speed, double(-int(ship.powerEngines)) / form.ZoomLevel);
  }
}

}  // namespace

void helmOrders(TForm1& form, const CommandKeys& keys) {
  const bool free = isFree(form);
  if (answersHelm(form.Ships[1]) && free) steer(form, keys);
  throttle(form, keys, free);
  limitSpeed(form);
}

}  // namespace vx
