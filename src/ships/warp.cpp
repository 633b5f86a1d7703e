#include "ships/warp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ships/commands_rules.h"
#include "ships/warp_course.h"

namespace vx {

namespace {

constexpr int kSpoolUpHeardAt = 60;    // engage ticks left when the drive is heard spooling up
constexpr int kRunUpTicks = 19;        // last engage ticks in which the ship gathers speed
constexpr double kStraightWarpSpeed = 80;
constexpr double kPursuitWarpSpeed = 100;
constexpr int kWindDownHeardAt = 30;   // drop-out ticks left when the drive is heard winding down
constexpr int kBrakingTicks = 29;      // last drop-out ticks in which the ship brakes
constexpr double kDropOutBraking = 2;
constexpr double kPacingRange = 1000;  // closer than this a pursuer flies at the target's pace
constexpr double kLowestWarpSpeed = 20;
constexpr int kCrippledHullPercent = 10;
constexpr int kTumblePerTick = 2;
constexpr double kTumbleBraking = 1;
constexpr int kHalfTurn = 128;

// Lengths are given at the widest view and shrink as the view zooms in.
double scaled(const TForm1& form, double length) { return length / form.ZoomLevel; }

void leaveWarp(Tlod& ship) { ship.warping = ship.pursuit = ship.warpEngage = 0; }

void leaveWarpAtCruise(Tlod& ship) {
  ship.speed = ship.maxSpeed;
  leaveWarp(ship);
}

// One tick of an engage countdown: the ship gathers speed over its last ticks
// and jumps to `warpSpeed` as it runs out.
void countDownToWarp(const TForm1& form, Tlod& ship, std::int32_t& timer, double warpSpeed) {
  if (timer > 0) --timer;
  if (timer >= 1 && timer <= kRunUpTicks) ship.speed += 1;
  if (timer == 1) {
    ship.speed = scaled(form, warpSpeed);
    ship.warping = 1;
  }
}

// Turns onto the target's warp course the shorter way round; exactly opposite
// headings hold until the target turns.
void followCourse(Tlod& ship, int course) {
  const int heading = ship.heading;
  const int gap = std::abs(heading - course);
  int turn = heading < course ? ship.turnRate : -ship.turnRate;
  if (gap == 0 || gap == kHalfTurn) turn = 0;
  if (gap > kHalfTurn) turn = -turn;  // the short way crosses north
  ship.heading = byte(heading + turn);
  if (std::abs(ship.heading - course) < ship.turnRate) ship.heading = byte(course);
}

// At warp behind the target: close in at its pace and never fall behind. The
// chase is over once the target drops out (or is no longer ours to follow).
void keepPace(const TForm1& form, Tlod& ship, const Tlod* target) {
  if (!target || !target->warping) {
    leaveWarpAtCruise(ship);
    return;
  }
  // Damaged engines slow a ship's warp; a record without engine state counts as intact.
  const double pace = target->speed / std::max<int>(target->engineState, kIntact);
  const bool close = std::hypot(target->x - ship.x, target->y - ship.y) < scaled(form, kPacingRange);
  if (close || pace > ship.speed) ship.speed = pace;
}

void pursue(TForm1& form, Tlod& ship) {
  const Tlod* target = targetOf(form);
  if (ship.pursuit && target) followCourse(ship, target->warpCourse);
  countDownToWarp(form, ship, ship.pursuitTimer, kPursuitWarpSpeed);
  if (ship.warping && ship.pursuit) keepPace(form, ship, target);
}

// Braking out of warp, then back to cruising speed.
void dropOut(TForm1& form, Tlod& ship) {
  if (ship.dropOutTimer == kWindDownHeardAt) playSound(form, "warpout");
  if (ship.dropOutTimer > 0) --ship.dropOutTimer;
  if (ship.dropOutTimer >= 1 && ship.dropOutTimer <= kBrakingTicks) ship.speed -= scaled(form, kDropOutBraking);
  if (ship.dropOutTimer == 1) leaveWarpAtCruise(ship);
}

bool crippled(const Tlod& ship) {
  return hullPercent(ship) < kCrippledHullPercent || ship.engineState == kDestroyed;
}

// A crippled ship cannot hold its warp field: it tumbles and bleeds off speed.
void tumble(const TForm1& form, Tlod& ship) {
  ship.heading = byte(ship.heading + kTumblePerTick);
  ship.speed -= scaled(form, kTumbleBraking);
  if (ship.speed < 0) {
    ship.speed = 0;
    leaveWarp(ship);
  }
}

}  // namespace

void warpStep(TForm1& form) {
  Tlod& ship = form.Ships[1];
  if (ship.pursuitTimer == kSpoolUpHeardAt || ship.warpEngageTimer == kSpoolUpHeardAt) playSound(form, "warpin");
  if (!ship.warping && !ship.warpEngage) ship.fleeing = 0;
  pursue(form, ship);
  if (ship.warpEngage) steerToCourse(ship, ship.warpCourse, ship.turnRate);
  countDownToWarp(form, ship, ship.warpEngageTimer, kStraightWarpSpeed);
  dropOut(form, ship);
  if (ship.warping && ship.speed < scaled(form, kLowestWarpSpeed)) leaveWarpAtCruise(ship);
  if (ship.warping && crippled(ship)) tumble(form, ship);
}

}  // namespace vx
