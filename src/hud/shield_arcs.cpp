#include "hud/shield_arcs.h"

#include "ships/power.h"

namespace vx {

void shieldArcStep(TForm1& form, int n) { regenerateShieldsAndEnergy(form.Ships[n], form.Paused); }

}  // namespace vx
