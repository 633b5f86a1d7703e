/*
 * Runs one captain's tick for ship n. It finds the target, bundles form, ship and target into an
 * AiTick, then calls the steps in a fixed order, each reading what the earlier ones left on the
 * ship.
 */
#include "ai/ship_ai.h"

#include "ai/ai_geometry.h"
#include "ai/ai_tick.h"
#include "weapons/fire_control.h"

namespace vx {

void shipAi(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  Tlod* target = battleShip(form, ship.target);
  if (!target) return;  // nobody to fight
  AiTick t{form, n, ship, *target};
  tidyDamage(t);
  paceFire(t);
  endSlowWarp(t);
  answerTargetsWarp(t);
  switchEmptyTorpedoKind(t);
  temporalStasis(t);
  decideRam(t);
  // Steps before this line see a bearing of 0. Moving a step across it changes what that step
  // reads.
  t.bearing = relativeBearingTo(ship, t.target.x, t.target.y);
  decidePursuit(t);
  checkAlone(t);
  decideRetreat(t);
  callForHelp(t);
  decideClosingWarp(t);
  weighCloakOdds(t);
  orderCrippled(t);
  freeDecision(t);
  countDownOrder(t);
  fallBackSubsystem(t);
  cloakedManoeuvres(t);
  capCloakTimer(t);
  decloak(t);
  cloak(t);
  fadeOpacity(t);
  sharePower(t);
  courseOfMotion(t);
  fadeFalchion(t);
  activeBehaviour(t);
  retreatWarp(t);
  pursuitWarp(t);
  closingWarp(t);
  ram(t);
  beamLock(t);
  playerEscape(t);
  holdTractored(t);
}

}  // namespace vx
