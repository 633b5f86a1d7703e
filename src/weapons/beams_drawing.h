#pragma once
// How a firing beam looks: a glow on the emitter and a two-tone line to where
// it strikes.
#include "state/form.h"

namespace vx {

// Draws emitter `emitter` of `ship` firing at `target`: onto the target's
// shield bubble when `onShield`, otherwise onto its hull at the ship's
// `beamImpactEmitter` mount point.
void drawBeam(TForm1& form, const Tlod& ship, int emitter, const Tlod& target, bool onShield);

}  // namespace vx
