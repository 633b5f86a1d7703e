#pragma once
// A destroyed ship's end: its report, its seventeen-frame explosion and the
// count of the loss, each exactly once.
#include "shell/form.h"

namespace vx {

void destroyedShips(TForm1& form);

// Distance from ship n to ship 1 in map units, as sound attenuation uses it.
int soundDistance(const TForm1& form, double x, double y, double divisor);

}  // namespace vx
