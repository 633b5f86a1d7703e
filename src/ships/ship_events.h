#pragma once
// The bridge's reports: what ship 1's crew notices about itself and its
// target each tick, the ageing of the report lines, and their drawing.
#include "state/form.h"

namespace vx {

// The event step of ship 1: posts the reports that are due, moves the waiting
// report into the shown lines, ages them and draws them.
void shipEvents(TForm1& form);

}  // namespace vx
