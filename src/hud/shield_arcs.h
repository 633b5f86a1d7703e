#pragma once
// A ship's shield arcs drawn round its hull, then its shields and energy
// regenerating.
#include "state/form.h"

namespace vx {

void shieldArcStep(TForm1& form, int n);

}  // namespace vx
