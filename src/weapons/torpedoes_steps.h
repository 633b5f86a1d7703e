#pragma once
// The stages of the torpedo step, run for each launcher group g of ship n.
#include "state/form.h"

namespace vx {

// A launcher group covers the 63 steps less than this from its axis.
constexpr int kHalfArc = 32;

// Salvo fire, then single fire, on the ship's orders. `magazine` is the
// step's copy of the selected kind's stock, which allots reloads to a salvo.
void fireTorpedoes(TForm1& form, int n, int g, int& magazine);

// Reloads the group's launchers, then flies, strikes with and draws every
// torpedo of the group in flight.
void tendLaunchers(TForm1& form, int n, int g);

// A torpedo from group g of ship n has reached its own target.
void torpedoHit(TForm1& form, int n, int g, TorpedoSlot& slot);

}  // namespace vx
