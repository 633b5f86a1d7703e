// When a captain cloaks and decloaks, and how it fights while cloaked.
#include "ai/ai_tick.h"

namespace vx {

void weighCloakOdds(AiTick&) {}
void cloakedManoeuvres(AiTick&) {}
void capCloakTimer(AiTick&) {}
void decloak(AiTick&) {}
void cloak(AiTick&) {}
void fadeOpacity(AiTick&) {}

}  // namespace vx
