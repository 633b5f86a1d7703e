// Choosing and timing the manoeuvre orders and the subsystem to aim at.
#include "ai/ai_tick.h"

namespace vx {

void orderCrippled(AiTick&) {}
void freeDecision(AiTick&) {}
void countDownOrder(AiTick&) {}
void fallBackSubsystem(AiTick&) {}

}  // namespace vx
