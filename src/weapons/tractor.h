#pragma once
// The tractor beam: holding the target, draining energy, drawing the beam.
#include "state/form.h"

namespace vx {

void tractorStep(TForm1& form, int n);

}  // namespace vx
