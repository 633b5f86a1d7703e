#include "weapons/pulse.h"

namespace vx {

void pulseStep(TForm1&, int) {}

}  // namespace vx
