#pragma once
// Drawing the setup map: both fleets as icons, the target lines, and what
// follows the pointer in the current mode.
#include "state/form.h"

namespace vx {

void drawSetupMap(TForm1& form);

}  // namespace vx
