#include "ships/warp.h"

namespace vx {

void warpStep(TForm1&) {}

void breachStep(TForm1&, int) {}

}  // namespace vx
