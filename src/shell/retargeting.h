#pragma once
// New targets for ships whose target was destroyed, and the stations and
// cubes that turn their guns from ship to ship.
#include "state/form.h"

namespace vx {

void reassignTargets(TForm1& form);

}  // namespace vx
