#pragma once
// The player's status panel: power settings applied, then the readouts drawn
// on the bottom panel.
#include "state/form.h"

namespace vx {

void statusPanel(TForm1& form);

}  // namespace vx
