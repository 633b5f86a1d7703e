/*
 * Filters a signal with a resonant low-, high- or band-pass biquad whose cutoff may move over
 * time. All three public functions hand their signal to run, which walks it with one Biquad. Every
 * kControlSamples samples, run reads the cutoff curve at the current time and recomputes the
 * coefficients. The delay state z1_ and z2_ carries across these retunes, so the output stays
 * continuous while the cutoff moves.
 */
#include "assets/sound_synth_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx::synth {

namespace {

enum class Pass { Low, High, Band };

// The cutoff is re-read every few samples: often enough for any sweep, rarely
// enough to keep start-up synthesis quick.
constexpr std::size_t kControlSamples = 16;

// A second-order section (the well-known audio-cookbook biquad), run in
// transposed direct form II.
class Biquad {
 public:
  void tune(Pass pass, double hz, double resonance) {
    // The cutoff is clamped to 10 Hz up to 0.45 of the sample rate (9922.5 Hz at 22050). For
    // example, 2500 Hz gives w = 2π·2500/22050 ≈ 0.712 rad.
    const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    // This alpha sets the bandwidth. With the default Q of 0.707, alpha is about 0.707·sin(w), and
    // a larger resonance gives a smaller alpha and a sharper peak.
    const double alpha = std::sin(w) / (2 * resonance);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    switch (pass) {
      case Pass::Low:
        set((1 - c) / 2, 1 - c, (1 - c) / 2, a0, -2 * c, 1 - alpha);
        break;
      case Pass::High:
        set((1 + c) / 2, -(1 + c), (1 + c) / 2, a0, -2 * c, 1 - alpha);
        break;
      case Pass::Band:
        set(alpha, 0, -alpha, a0, -2 * c, 1 - alpha);
        break;
    }
  }

  // The output is computed from z1_ before z1_ and z2_ are overwritten; reversing that order would
  // mix this sample into its own output.
  double operator()(double in) {
    const double out = b0_ * in + z1_;
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return out;
  }

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 normalises the equation, so operator() never divides per sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
  }

  // These defaults pass the input through unchanged until tune runs.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

Signal run(Signal signal, Pass pass, const Curve& cutoff, double resonance) {
  Biquad biquad;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Retuning starts at i = 0, so even the first sample is filtered. The period of 16 samples is
    // about 0.73 ms at 22050 Hz.
    if (i % kControlSamples == 0) biquad.tune(pass, cutoff(secondsAt(i)), resonance);
    signal[i] = biquad(signal[i]);
  }
  return signal;
}

}  // namespace

Signal lowPass(Signal signal, const Curve& cutoff, double resonance) {
  return run(std::move(signal), Pass::Low, cutoff, resonance);
}

Signal highPass(Signal signal, const Curve& cutoff, double resonance) {
  return run(std::move(signal), Pass::High, cutoff, resonance);
}

Signal bandPass(Signal signal, const Curve& centre, double resonance) {
  return run(std::move(signal), Pass::Band, centre, resonance);
}

}  // namespace vx::synth
