#pragma once
// One captain's turn: the ship, its target and what the steps work out on
// the way, and the steps themselves in the order a tick runs them.
#include "state/form.h"

namespace vx {

// Manoeuvre orders.
enum AiOrder : std::int32_t {
  kAttackRun = 1,
  kBreakAway = 2,
  kShieldTurn = 3,
  kApproach = 4,
  kHold = 5,
  kRetreatWarp = 6,
  kPursuitWarp = 7,
  kClosingWarp = 8,
  kRam = 9,
  kBeamLock = 10,
};
// Orders 5 to 9 end only by their own rules.
constexpr std::int32_t kUntilDone = 10000;

struct AiTick {
  TForm1& form;
  int n;
  Tlod& ship;
  Tlod& target;
  double bearing = 0;  // relative bearing of the target, from step 8 on

  void order(std::int32_t what, std::int32_t ticks) {
    ship.aiOrder = what;
    ship.aiOrderTimer = ticks;
  }
};

// Steps 1 to 5 (ai_upkeep.cpp).
void tidyDamage(AiTick& t);
void paceFire(AiTick& t);
void endSlowWarp(AiTick& t);
void answerTargetsWarp(AiTick& t);
void switchEmptyTorpedoKind(AiTick& t);
// Steps 6, 7 and 9 to 13 (ai_decisions.cpp); step 8 is the bearing.
void temporalStasis(AiTick& t);
void decideRam(AiTick& t);
void decidePursuit(AiTick& t);
void checkAlone(AiTick& t);
void decideRetreat(AiTick& t);
void callForHelp(AiTick& t);
void decideClosingWarp(AiTick& t);
// Steps 14 and 19 to 23 (ai_cloak.cpp).
void weighCloakOdds(AiTick& t);
void cloakedManoeuvres(AiTick& t);
void capCloakTimer(AiTick& t);
void decloak(AiTick& t);
void cloak(AiTick& t);
void fadeOpacity(AiTick& t);
// Steps 15 to 18 (ai_orders.cpp).
void orderCrippled(AiTick& t);
void freeDecision(AiTick& t);
void countDownOrder(AiTick& t);
void fallBackSubsystem(AiTick& t);
// Steps 24 to 26 (ai_power_course.cpp).
void sharePower(AiTick& t);
void courseOfMotion(AiTick& t);
void fadeFalchion(AiTick& t);
// Step 27 (ai_behaviour.cpp).
void activeBehaviour(AiTick& t);
// Steps 28 to 30 (ai_warp_orders.cpp).
void retreatWarp(AiTick& t);
void pursuitWarp(AiTick& t);
void closingWarp(AiTick& t);
// Steps 31 to 34 (ai_ram_escape.cpp).
void ram(AiTick& t);
void beamLock(AiTick& t);
void playerEscape(AiTick& t);
void holdTractored(AiTick& t);

}  // namespace vx
