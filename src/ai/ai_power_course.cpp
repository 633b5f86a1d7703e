// Power sharing and the course of motion.
#include "ai/ai_tick.h"

namespace vx {

void sharePower(AiTick&) {}
void courseOfMotion(AiTick&) {}
void fadeFalchion(AiTick&) {}

}  // namespace vx
