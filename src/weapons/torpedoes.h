#pragma once
// Torpedoes: firing arcs, launching, reloading, flight and hits.
#include "state/form.h"

namespace vx {

// Bearing to the target and which launcher groups have it in their arc.
void torpedoArcTest(TForm1& form, int n);
// Launches ordered torpedoes, reloads tubes, flies and draws torpedoes in flight.
void torpedoStep(TForm1& form, int n);

}  // namespace vx
