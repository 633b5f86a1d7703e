#pragma once
// The bridge's reports: what ship 1's crew notices about itself and its
// target each tick, the ageing of the report lines, and their drawing.
#include "state/form.h"

namespace vx {

// Ship 1's target as the tick's fire left it. The tick retargets ship 1 and
// clears a wreck's hull to 0 before the event step, so the step is given the
// target as it stood before, or it could never report the target destroyed.
struct AimedTarget {
  int number = 0;   // 0: none
  double hull = 0;  // below 0 when this tick's fire destroyed it
};
AimedTarget aimedTarget(const TForm1& form);

// The event step of ship 1: posts the reports that are due, moves the waiting
// report into the shown lines, ages them and draws them.
void shipEvents(TForm1& form, const AimedTarget& aimed);
// The same about ship 1's present target.
void shipEvents(TForm1& form);

}  // namespace vx
