#pragma once
// The console frame of the main menu: the fifteen pieces that hold the tabs,
// the strip, the setup map and the info panel.
#include "state/form.h"

namespace vx {

void drawMenuFrame(TForm1& form);

}  // namespace vx
