// The three warp orders: retreat, pursuit and closing warp.
#include "ai/ai_tick.h"

namespace vx {

void retreatWarp(AiTick&) {}
void pursuitWarp(AiTick&) {}
void closingWarp(AiTick&) {}

}  // namespace vx
