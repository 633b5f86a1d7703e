#include "ai/ship_ai.h"

namespace vx {

void shipAi(TForm1&, int) {}

}  // namespace vx
