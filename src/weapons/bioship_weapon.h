#pragma once
// The living ship's own energy weapon, fired instead of beams.
#include "shell/form.h"

namespace vx {

void bioshipWeapon(TForm1& form, int n);

}  // namespace vx
