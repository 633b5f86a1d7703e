#pragma once
// Shaping and combining signals, and finishing them into game-ready waves.
#include <initializer_list>

#include "assets/sound_synth_curve.h"
#include "assets/sound_synth_source.h"
#include "platform/sound_list.h"

namespace vx::synth {

// Multiplies by a gain curve: envelopes, tremolo, gating.
Signal shape(Signal signal, const Curve& gain);

struct Layer {
  const Signal& signal;
  double gain = 1;
  double at = 0;  // seconds after the start of the mix
};
// Sums the layers; the result is as long as the last one to end.
Signal mix(std::initializer_list<Layer> layers);

// Multiplies by a sine at `frequency`: the cold, metallic sidebands of ring
// modulation.
Signal ringModulate(Signal signal, const Curve& frequency);
// Soft saturation after scaling the peak to 1; a larger `amount` is dirtier.
Signal drive(Signal signal, double amount);
// Feeds the signal back on itself `delay` seconds later, each repeat `feedback`
// times as loud and duller, above `damping` Hz, than the one before.
Signal echo(Signal signal, double delay, double feedback, double damping);

enum class Ending {
  OneShot,  // DC removed, edges faded so it neither starts nor stops with a click
  Loop,     // left untouched so its end runs seamlessly into its start
};
// Scales the peak to just below full scale (about -1 dBFS) and quantises.
Wave finish(Signal signal, Ending ending = Ending::OneShot);

}  // namespace vx::synth
