#include "weapons/beams.h"

namespace vx {

void beamStep(TForm1&, int) {}

}  // namespace vx
