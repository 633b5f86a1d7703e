#pragma once
// The living ship's own energy weapon, fired instead of beams.
#include "state/form.h"

namespace vx {

void bioshipWeapon(TForm1& form, int n);

}  // namespace vx
