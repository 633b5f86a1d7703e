#pragma once
// Beam weapons: volleys from charged emitters, drain and damage, drawing.
#include "state/form.h"

namespace vx {

void beamStep(TForm1& form, int n);

}  // namespace vx
