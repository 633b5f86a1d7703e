// The big decisions: stasis, ramming, pursuit, retreat, calls for help, closing warp.
#include "ai/ai_tick.h"

namespace vx {

void temporalStasis(AiTick&) {}
void decideRam(AiTick&) {}
void decidePursuit(AiTick&) {}
void checkAlone(AiTick&) {}
void decideRetreat(AiTick&) {}
void callForHelp(AiTick&) {}
void decideClosingWarp(AiTick&) {}

}  // namespace vx
