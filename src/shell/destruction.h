#pragma once
// A destroyed ship's end: its report, its seventeen-frame explosion and the
// count of the loss, each exactly once.
#include "state/form.h"

namespace vx {

void destroyedShips(TForm1& form);

}  // namespace vx
