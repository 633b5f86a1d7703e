/*
 * Turns numeric pad 0 and 1 into warp orders for ship 1 by setting flags, timers and report lines
 * on it. warpOrders gates both keys on canWarp. The warp key starts engaging along the heading or
 * drops out. The pursuit key tries pursuit, drop-out and emergency warp in that order under one
 * repeat counter. Emergency warp weighs allies, faction refusals and hull before flee sets an
 * engage twice as long as the normal one.
 */
#include "ships/commands_warp.h"

#include <algorithm>
#include <string_view>

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"
#include "state/named_classes.h"

namespace vx {

namespace {

constexpr int kRetreating = 6;  // aiOrder of a ship leaving the battle
constexpr int kEngageTicks = 80;
constexpr int kEmergencyEngageTicks = 160;
constexpr int kPursuitTicks = 70;
constexpr int kDropOutTicks = 50;
constexpr int kCalmHullPercent = 60;  // above this a captain asks before running

constexpr std::string_view kEmergencyCourse = "Aye aye, sir. Setting course for emergency warp.";
constexpr std::string_view kRunAwayQuestion = "Sir, are you sure you want to run away from the fight?";

// Factions whose captains refuse to run, and what they say.
struct Refusal {
  int faction;
  std::string_view reply;
};
constexpr int kWarriorFaction = 2;
constexpr Refusal kRefusals[] = {
    {kWarriorFaction,
     "It is not honourable to flee from the fight!! You are not a truly warrior if you can not accept it!!"},
    {5, "Unacceptable request. Continue assimilation."},
    {6, "Victory is life! We´ll win this fight, or we´ll die for the Primacy!"},
};
// Factions whose captains ask for confirmation while the ship is still sound.
constexpr int kCautiousFactions[] = {1, 3, 4};

// Finds the entry by its faction field; null means the faction has no refusal and may flee.
const Refusal* refusalOf(int faction) {
  const auto* found = std::ranges::find(kRefusals, faction, &Refusal::faction);
  return found == std::end(kRefusals) ? nullptr : found;
}

bool canWarp(const TForm1& form) {
  const Tlod& ship = form.Ships[1];
  // A ship at exactly 10% hull can neither warp nor use the pursuit key.
  return hullPercent(ship) > 10 && ship.engineState < kDestroyed && !isStation(ship) && isFree(form);
}

void dropOutOfWarp(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.leavingWarp = 1;
  ship.dropOutTimer = kDropOutTicks;
  post(form.ReportLines, "Leaving warp.");
}

void warpKey(TForm1& form) {
  Tlod& ship = form.Ships[1];
  // A press does nothing while the ship is engaging but not yet warping, or is already leaving
  // warp.
  if (!ship.warping && !ship.warpEngage) {
    ship.warpEngage = 1;
    ship.warpCourse = ship.heading;
    ship.warpEngageTimer = kEngageTicks;
    post(form.ReportLines, "Aye aye, sir. Setting course.");
    ship.leavingWarp = 0;
  } else if (ship.warping && !ship.leavingWarp) {
    dropOutOfWarp(form);
  }
}

void startPursuit(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.pursuit = 1;
  ship.pursuitTimer = kPursuitTicks;
  post(form.ReportLines, "Setting pursuit course. Maximum warp.");
  ship.leavingWarp = 0;
}

void flee(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.escapeRoll = form.random(3);
  ship.warpEngage = 1;
  ship.warpCourse = ship.heading;
  ship.warpEngageTimer = kEmergencyEngageTicks;
  ship.fleeing = 1;
  post(form.ReportLines, kEmergencyCourse);
  ship.leavingWarp = 0;
}

bool anyOtherAllyAlive(const TForm1& form) {
  for (int n = 2; n <= form.ShipCount; ++n) {
    if (form.Ships[n].side == 1 && form.Ships[n].hull > 0) return true;
  }
  return false;
}

// Leaving the battle. Allies object, some factions never run (a lone Tessel of
// the warrior faction excepted), and a sound ship asks before it goes.
void emergencyWarp(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ReportLog& lines = form.ReportLines;
  // Any living ship of side 1 other than ship 1 means it is not alone.
  ship.alone = anyOtherAllyAlive(form) ? 0 : 1;
  if (!ship.alone) post(lines, "It is not a good idea to abandon our allies and leave.");
  const bool tessel = ship.className == special::kTessel;
  const Refusal* refusal = refusalOf(ship.factionCode);
  const bool loneWarriorTessel = tessel && ship.factionCode == kWarriorFaction && ship.alone;
  // Any Tessel of the warrior faction stays silent, whether or not it then flees.
  if (refusal && !(tessel && refusal->faction == kWarriorFaction)) post(lines, refusal->reply);
  const int hull = hullPercent(ship);
  const bool confirmed = hull <= kCalmHullPercent || lines[1] == kRunAwayQuestion;
  // A lone faction 1 ship at 80% hull flees only on that second press. A faction with a refusal
  // never flees unless it is a lone warrior Tessel.
  if (loneWarriorTessel || (ship.alone && !refusal && !ship.warpEngage && confirmed)) flee(form);
  const bool cautious = std::ranges::find(kCautiousFactions, ship.factionCode) != std::end(kCautiousFactions);
  if (cautious && hull > kCalmHullPercent && lines[1] != kEmergencyCourse) post(lines, kRunAwayQuestion);
}

// One press gives one order: each acting order restarts the key's counter.
void pursuitKey(TForm1& form, bool held) {
  const Tlod& ship = form.Ships[1];
  const Tlod* target = targetOf(form);
  const bool targetRetreating = target && target->aiOrder == kRetreating;
  int& counter = form.Delays.pursuit;
  const auto give = [&form, &counter](void (*order)(TForm1&)) {
    order(form);
    counter = kOrderDelay;
  };
  // Pursuit needs a target that is retreating in warp and has not yet departed, while ship 1 is
  // neither warping nor pursuing.
  if (keyReady(held, counter) && targetRetreating && target->warping && !target->departed && !ship.warping &&
      !ship.pursuit && !form.SideTwoDestroyed) {
    give(startPursuit);
  }
  if (keyReady(held, counter) && ship.warping) give(dropOutOfWarp);
  // When an earlier order acted, its restarted counter holds this check back, so a press that
  // drops out of warp does not also start an emergency warp.
  if (keyReady(held, counter) && !targetRetreating && !form.SideTwoDestroyed && !form.EnemyEscaped &&
      !form.PlayerEscaped) {
    give(emergencyWarp);
  }
}

}  // namespace

void warpOrders(TForm1& form, const CommandKeys& keys) {
  const Tlod& ship = form.Ships[1];
  KeyDelays& d = form.Delays;
  if (keyReady(keys.warp, d.warp) && !ship.pursuit && canWarp(form)) {
    d.warp = kOrderDelay;
    warpKey(form);
  }
  if (canWarp(form)) pursuitKey(form, keys.pursuit);
}

}  // namespace vx
