#include "weapons/torpedoes.h"

namespace vx {

void torpedoArcTest(TForm1&, int) {}

void torpedoStep(TForm1&, int) {}

}  // namespace vx
