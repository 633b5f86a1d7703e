#include "weapons/tractor.h"

namespace vx {

void tractorStep(TForm1&, int) {}

}  // namespace vx
