#pragma once
// The stages of the pulse step, run for each cannon group g of ship n.
#include "state/form.h"

namespace vx {

// Fires every working cannon with a charged slot on the ship's order.
void firePulses(TForm1& form, int n, int g);

// Recharges the group's cannons, then flies, strikes with and draws every
// bolt of the group in flight.
void tendCannons(TForm1& form, int n, int g);

// A bolt from group g of ship n has reached the ship's present target.
void boltHit(TForm1& form, int n, int g, PulseSlot& slot);

}  // namespace vx
