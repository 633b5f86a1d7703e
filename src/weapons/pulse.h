#pragma once
// Pulse cannons: firing at the intercept point, recharge, bolts in flight.
#include "state/form.h"

namespace vx {

void pulseStep(TForm1& form, int n);

}  // namespace vx
