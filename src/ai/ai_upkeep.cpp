// Steps 1 to 5: upkeep before the captain decides anything.
#include "ai/ai_tick.h"

namespace vx {

void tidyDamage(AiTick&) {}
void paceFire(AiTick&) {}
void endSlowWarp(AiTick&) {}
void answerTargetsWarp(AiTick&) {}
void switchEmptyTorpedoKind(AiTick&) {}

}  // namespace vx
