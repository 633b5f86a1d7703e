// Steps 28 to 30: the three warp orders. Each winds the engines up on its
// own countdown, jumps, and ends by its own rules.
#include <algorithm>
#include <string>

#include "ai/ai_behaviour_rules.h"
#include "ai/ai_decisions.h"
#include "ai/ai_orders_rules.h"
#include "ships/warp_course.h"
#include "state/report_lines.h"
#include "weapons/fire_control.h"

namespace vx {

namespace {

constexpr std::int32_t kWarpinAt = 60;      // the engines are heard this long before the jump
constexpr std::int32_t kSurgeFrom = 19;     // the last ticks before the jump add speed
constexpr std::int32_t kStopTurningAt = 3;  // a retreating ship holds its course this close to the jump
constexpr int kTumble = 2;                  // heading steps per tick of a crippled ship
constexpr std::int32_t kCrippledTicks = 300;
constexpr std::int32_t kRegroupTicks = 150;
constexpr std::int32_t kArrivedTicks = 100;

// Map units: warp speeds per tick, and the ranges that end or start a warp.
constexpr double kRetreatSpeed = 80;
constexpr double kPursuitSpeed = 100;
constexpr double kClosingSpeed = 80;
constexpr double kLostRange = 50000;      // a retreating ship this far from ship 1 is gone
constexpr double kMatchRange = 1000;      // a pursuer this close matches its quarry's speed
constexpr double kArrivalRange = 500;
constexpr double kMapPointRange = 2500;   // close enough to where a target that stopped was seen
constexpr double kOutrunRange = 30000;
constexpr int kClosingTurn = 4;           // heading steps per tick onto a closing course

// Between these relative bearings a target lies beside or behind the ship.
constexpr double kAbeamFrom = 32, kAbeamTo = 224;

bool crippled(const Tlod& ship) { return hullPercent(ship) <= kWreckedPercent || ship.engineState == kDestroyed; }

// The engines wind up on a countdown: heard 60 ticks before the jump, then a
// last surge of speed over the final 19. True on the tick of the jump.
bool windUp(AiTick& t, std::int32_t& countdown, bool heard) {
  if (countdown > 0) --countdown;
  if (countdown == kWarpinAt && heard && t.form.SoundOn)
    t.form.DXWaveList1.play("warpin", warpVolume(t.form, t.ship));
  if (countdown >= 1 && countdown <= kSurgeFrom) t.ship.speed += 1;
  return countdown == 1;
}

// A crippled ship at warp spins and coasts; stopped, it turns its best shield
// to the enemy.
void coastCrippled(AiTick& t) {
  Tlod& ship = t.ship;
  if (!ship.warping || !crippled(ship)) return;
  turnBy(ship, kTumble);
  ship.speed -= mapUnits(t.form, 1);
  if (ship.speed >= 0) return;
  ship.speed = 0;
  ship.warpEngage = ship.warping = 0;
  t.order(kShieldTurn, kCrippledTicks);
}

void leaveBattle(AiTick& t) {
  Tlod& ship = t.ship;
  ship.warpEngage = ship.warping = 0;
  t.order(kHold, kUntilDone);
  ship.departed = 1;
  t.form.EnemyEscaped = 1;
  post(t.form.ReportLines, "We have lost them.");
}

void endPursuit(AiTick& t) {
  Tlod& ship = t.ship;
  t.order(kShieldTurn, kRegroupTicks);
  ship.speed = ship.maxSpeed;
  ship.warping = ship.pursuit = 0;
}

// Order 8 is over: the target is at hand, or it stopped near the point it
// was seen at, or it is still at warp and that point is reached.
bool closedIn(const AiTick& t) {
  const Tlod& ship = t.ship;
  const double toMapPoint = distanceFrom(ship, {double(ship.mapPointX), double(ship.mapPointY)});
  const double mapPointRange = t.target.warping ? kArrivalRange : kMapPointRange;
  return distanceBetween(ship, t.target) < mapUnits(t.form, kArrivalRange) ||
         toMapPoint < mapUnits(t.form, mapPointRange);
}

}  // namespace

// Step 28: turn away, wind up, jump, and leave the battle once out of range.
void retreatWarp(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.aiOrder != kRetreatWarp) return;
  const bool jump = windUp(t, ship.warpEngageTimer, canDrive(ship));
  if (!ship.warping && ship.warpEngageTimer > kStopTurningAt && hullPercent(ship) > kWreckedPercent)
    turnAway(ship, t.bearing);
  if (jump && !ship.warping) {
    ship.warpCourse = ship.heading;
    ship.speed = mapUnits(t.form, kRetreatSpeed);
    ship.warping = 1;
    post(t.form.ReportLines, "They have entered warp, course " + std::to_string(ship.warpCourse));
  }
  if (ship.warping && canDrive(ship)) ship.speed = mapUnits(t.form, kRetreatSpeed);
  if (ship.speed <= 0) {
    ship.warping = 0;
    ship.speed = 0;
  }
  coastCrippled(t);
  if (distanceBetween(ship, t.form.Ships[1]) > mapUnits(t.form, kLostRange)) leaveBattle(t);
}

// Step 29: follow the target's warp course, matching its speed once close.
// The chase ends when the target drops out or falls abeam; a target left
// behind out of reach is closed on by warp at once.
void pursuitWarp(AiTick& t) {
  Tlod& ship = t.ship;
  const Tlod& target = t.target;
  if (ship.aiOrder != kPursuitWarp) return;
  ship.hitAngle += steerToCourse(ship, ship.warpCourse, ship.turnRate);
  if (windUp(t, ship.pursuitTimer, true) && !ship.warping) {
    ship.speed = mapUnits(t.form, kPursuitSpeed);
    ship.warping = 1;
    if (ship.target == 1) post(t.form.ReportLines, "They are following us");
  }
  // Only a ship sound enough to drive keeps its speed up; a crippled one
  // coasts below. Close in, it matches the quarry, whose damaged engines show in
  // a slower pace.
  if (ship.warping && canDrive(ship)) {
    ship.speed = !within(t, kMatchRange) ? mapUnits(t.form, kPursuitSpeed)
                                              : target.speed / std::max<int>(target.engineState, kIntact);
  }
  if (ship.speed <= 0) return endPursuit(t);
  if (ship.warping && t.bearing > kAbeamFrom && t.bearing < kAbeamTo) {
    endPursuit(t);
    if (mayCloseByWarp(t)) startClosingWarp(t);
    return;
  }
  if (!target.warping) return endPursuit(t);
  coastCrippled(t);
}

// Step 30: warp to the point the target was seen at.
void closingWarp(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.aiOrder != kClosingWarp) return;
  ship.hitAngle += steerToCourse(ship, ship.warpCourse, kClosingTurn);
  if (windUp(t, ship.pursuitTimer, true)) {
    ship.speed = mapUnits(t.form, kClosingSpeed);
    ship.warping = 1;
  }
  if (ship.speed <= 0) return t.order(kShieldTurn, kRegroupTicks);
  if (ship.warping && closedIn(t)) {
    t.order(kShieldTurn, kArrivedTicks);
    ship.speed = ship.maxSpeed;
    return;
  }
  if (ship.warping && ship.pursuit && !within(t, kOutrunRange)) return t.order(kShieldTurn, kRegroupTicks);
  coastCrippled(t);
}

}  // namespace vx
