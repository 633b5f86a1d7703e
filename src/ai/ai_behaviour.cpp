// The active behaviour of a sound ship: tractor, closing in, avoiding, shields, steering.
#include "ai/ai_tick.h"

namespace vx {

void activeBehaviour(AiTick&) {}

}  // namespace vx
