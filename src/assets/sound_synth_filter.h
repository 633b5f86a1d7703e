#pragma once
// Resonant filters for the synthesiser, with a cutoff that may move over time
// (the swept "wow" of a whoosh or a warble).
#include "assets/sound_synth_curve.h"
#include "assets/sound_synth_source.h"

namespace vx::synth {

// `resonance` is the filter's Q: 0.707 is flat, higher rings at the cutoff.
Signal lowPass(Signal signal, const Curve& cutoff, double resonance = 0.707);
Signal highPass(Signal signal, const Curve& cutoff, double resonance = 0.707);
// Keeps a band around `centre`; a higher resonance makes it narrower.
Signal bandPass(Signal signal, const Curve& centre, double resonance);

}  // namespace vx::synth
