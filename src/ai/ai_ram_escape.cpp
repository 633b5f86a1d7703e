// Ramming, beam lock, the player escaping, and being held by a tractor beam.
#include "ai/ai_tick.h"

namespace vx {

void ram(AiTick&) {}
void beamLock(AiTick&) {}
void playerEscape(AiTick&) {}
void holdTractored(AiTick&) {}

}  // namespace vx
