// The big decisions: stasis, ramming, pursuit, retreat, calls for help, closing warp.
#include "ai/ai_decisions.h"

#include <string>
#include <string_view>

#include "ai/ai_orders_rules.h"
#include "state/named_classes.h"
#include "state/rounding.h"

namespace vx {

namespace {

// Ships that can freeze the other fleet, how rarely they try, and what the
// field gives back to the ship that raised it.
struct StasisCaster {
  std::string_view className;
  int odds;
  std::int32_t refund;
};
constexpr StasisCaster kStasisCasters[] = {{special::kTessel, 500, 100}, {special::kAugury, 100, 0}};
constexpr int kStasisDraw = 50;
constexpr std::int32_t kStasisCost = 270;
constexpr int kStasisTicks = 600;

// Ramming and retreat are each drawn one tick in a thousand.
constexpr int kDecisionOdds = 1000;
constexpr int kDecisionDraw = 49;

constexpr byte kRammingFaction = 6;
constexpr byte kDaredevilFaction = 5;  // pursues whatever the odds, never retreats
constexpr byte kProudFaction = 2;      // never retreats
constexpr std::int32_t kFollowedEscape = 2;  // the player's escape roll that can be followed

constexpr int kWarpTicks = 70;           // to spin up a pursuit or closing warp
constexpr std::int32_t kRetreatTicks = 160;
constexpr double kOutOfReach = 6000;
constexpr double kSensorLimit = 40000;

// Hurt badly enough to ram or retreat, but still able to.
bool desperate(const Tlod& ship) {
  const double hull = hullShare(ship);
  return hull > 11 && hull < 40;
}

bool able(const Tlod& ship) { return ship.engineState < kDestroyed && hullShare(ship) > kWreckedPercent; }

// Transports, starbases and installations have no warp drive of their own.
bool warpCapable(const Tlod& ship) { return !isStation(ship) && ship.className != special::kTransport; }

int sideStrength(const TForm1& form, int side) {
  return side >= 1 && side <= 2 ? form.SideStrength[side] : 0;
}

bool decisionDrawn(TForm1& form) { return form.random(kDecisionOdds) == kDecisionDraw; }

void freeze(TForm1& form, int side) {
  form.SideInStasis[side] = 1;
  form.StasisTimer = kStasisTicks;
  for (int k = 1; k <= form.ShipCount; ++k) {
    Tlod& frozen = form.Ships[k];
    if (frozen.side != side || frozen.className == special::kTessel) continue;
    frozen.speed = 0;
    frozen.tractorActive = 0;
  }
}

void startWarpSpinUp(AiTick& t, std::int32_t order) {
  t.ship.pursuit = 1;
  t.ship.pursuitTimer = kWarpTicks;
  t.order(order, kUntilDone);
}

struct HelpCall {
  double belowHull;
  byte Tlod::*latch;
  std::int32_t alertTicks;
  std::string_view opening, closing;
};
constexpr HelpCall kHelpCalls[] = {
    {80, &Tlod::assistCalled, 200, "This is ", ". We could use some assistance."},
    {20, &Tlod::distressCalled, 400, "THIS IS ",
     ". WE HAVE SUSTAINED SERIOUS DAMAGE AND REQUESTING IMMEDIATE ASSISTANCE!"},
};

}  // namespace

// Step 6: the field costs a full charge, but a Tessel draws part of it back.
void temporalStasis(AiTick& t) {
  for (const StasisCaster& caster : kStasisCasters) {
    if (t.ship.className != caster.className || t.form.random(caster.odds) != kStasisDraw) continue;
    const int enemy = otherSide(t.ship.side);
    if (enemy == 0 || sideInStasis(t.form, enemy) || t.ship.energy <= kStasisCost) return;
    t.ship.energy += caster.refund - kStasisCost;
    freeze(t.form, enemy);
    post(t.form.ReportLines, "TEMPORAL STASIS FIELD DETECTED!!");
  }
}

// Step 7: a dying ship of the ramming faction may throw itself at a target it can see.
void decideRam(AiTick& t) {
  const Tlod& ship = t.ship;
  if (ship.factionCode != kRammingFaction || ship.engineState >= kDestroyed || ship.warpEngage) return;
  if (ship.className == special::kFighter || ship.className == special::kStarbase || !desperate(ship)) return;
  if (ship.aiOrder == kHold || ship.aiOrder == kPursuitWarp || t.form.EnemyEscaped) return;
  if (!decisionDrawn(t.form) || t.target.sensorVisible != 1) return;
  t.order(kRam, kUntilDone);
  post(t.form.ReportLines, "THEY ARE ON COLLISION COURSE!!");
}

// Step 9: a target gone to warp is followed by a stronger fleet, or by the
// factions that never let go.
void decidePursuit(AiTick& t) {
  Tlod& ship = t.ship;
  const Tlod& target = t.target;
  if (!able(ship) || !warpCapable(ship) || ship.pursuit || t.form.EnemyEscaped || !target.warping) return;
  if (ship.aiOrder == kHold || ship.aiOrder == kRetreatWarp || ship.aiOrder == kClosingWarp) return;
  const bool stronger = sideStrength(t.form, ship.side) > target.hull + target.armour;
  const bool relentless = ship.factionCode == kDaredevilFaction || ship.factionCode == kRammingFaction;
  if (!stronger && !relentless) return;
  if (ship.target == 1 && target.escapeRoll != kFollowedEscape) return;
  ship.warpCourse = target.heading;
  startWarpSpinUp(t, kPursuitWarp);
}

// Step 10.
void checkAlone(AiTick& t) {
  bool company = false;
  for (int k = 1; k <= t.form.ShipCount; ++k) {
    const Tlod& other = t.form.Ships[k];
    company = company || (k != t.n && other.side == 2 && other.hull > 0);
  }
  t.ship.alone = !company;
}

// Step 11: the last ship of a losing fleet may run for it.
void decideRetreat(AiTick& t) {
  Tlod& ship = t.ship;
  const byte faction = ship.factionCode;
  if (faction == kProudFaction || faction == kDaredevilFaction || faction == kRammingFaction) return;
  if (ship.engineState >= kDestroyed || ship.warpEngage || !desperate(ship) || !ship.alone) return;
  if (ship.className == special::kStarbase || ship.className == special::kInstallation) return;
  if (ship.aiOrder == kHold || ship.aiOrder == kPursuitWarp || t.form.EnemyEscaped) return;
  if (sideStrength(t.form, ship.side) >= sideStrength(t.form, t.target.side)) return;
  if (!decisionDrawn(t.form)) return;
  ship.warpEngage = 1;
  ship.warpCourse = byte(t.form.random(255) + 1);
  ship.warpEngageTimer = kRetreatTicks;
  t.order(kRetreatWarp, kUntilDone);
  post(t.form.ReportLines, "THEY ARE WARMING UP THEIR WARP ENGINES!!");
}

// Step 12: the player's allies call once for help and once more in distress.
// A call counts only once the bridge has taken the message.
void callForHelp(AiTick& t) {
  Tlod& ship = t.ship;
  if (ship.side != 1) return;
  for (const HelpCall& call : kHelpCalls) {
    if (hullShare(ship) >= call.belowHull || ship.*call.latch) continue;
    if (!post(t.form.ReportLines, std::string(call.opening) + ship.shipName + std::string(call.closing))) continue;
    ship.*call.latch = 1;
    ship.callAlertTimer = call.alertTicks;
  }
}

bool mayCloseByWarp(const AiTick& t) {
  const Tlod& ship = t.ship;
  const double distance = distanceBetween(ship, t.target);
  if (distance <= mapUnits(t.form, kOutOfReach) || distance >= mapUnits(t.form, kSensorLimit)) return false;
  if (ship.aiOrder == kRetreatWarp || ship.aiOrder == kPursuitWarp || t.target.warping) return false;
  return able(ship) && warpCapable(ship) && !ship.pursuit;
}

void startClosingWarp(AiTick& t) {
  // The ship may have turned since the turn's bearing was taken.
  const double bearing = relativeBearingTo(t.ship, t.target.x, t.target.y);
  t.ship.warpCourse = byte(t.ship.heading + roundToInt(bearing));
  t.ship.mapPointX = roundToInt(t.target.x);
  t.ship.mapPointY = roundToInt(t.target.y);
  startWarpSpinUp(t, kClosingWarp);
}

// Step 13.
void decideClosingWarp(AiTick& t) {
  if (mayCloseByWarp(t)) startClosingWarp(t);
}

}  // namespace vx
