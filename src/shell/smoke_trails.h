#pragma once
// Smoke from a damaged ship's engine points, trailing behind it.
#include "state/form.h"

namespace vx {

void drawSmokeTrails(TForm1& form);

}  // namespace vx
