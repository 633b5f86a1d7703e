/*
 * Runs each of a ship's four pulse groups in turn: settle cannon states, fire if the group exists,
 * then tend cannons.
 */
#include "weapons/pulse.h"

#include "weapons/fire_control.h"
#include "weapons/pulse_steps.h"

namespace vx {

void pulseStep(TForm1& form, int n) {
  for (int g = 1; g <= 4; ++g) {
    PulseGroup& group = form.Ships[n].pulseGroups[g];
    settleMountStates(group.cannonState);
    if (group.present) firePulses(form, n, g);
    tendCannons(form, n, g);
  }
}

}  // namespace vx
