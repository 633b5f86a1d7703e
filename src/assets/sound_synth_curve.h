#pragma once
// Time-varying controls for the sound synthesiser: pitch sweeps, envelopes,
// vibrato and tremolo. A curve gives a value for a time in seconds from the
// start of the sound.
#include <functional>
#include <initializer_list>

namespace vx::synth {

using Curve = std::function<double(double seconds)>;

struct Point {
  double seconds;
  double value;
};

Curve constant(double value);
// Straight lines between the points; flat before the first and after the last.
Curve ramp(std::initializer_list<Point> points);
// Like ramp, but moving by equal ratios, which is how pitch and loudness are
// heard; the values must be above zero.
Curve sweep(std::initializer_list<Point> points);
// Rises in a straight line over `attack`, then halves every `halfLife`.
Curve decay(double attack, double halfLife);
// `base` scaled by 1 + depth * sin(2 pi rate t): vibrato on a pitch, tremolo
// on a level. Over whole cycles it averages to `base`, so loops stay in tune.
Curve wobble(Curve base, double rateHz, double depth);
// A gate that swells to 1 `rateHz` times a second and dips to 1 - depth.
Curve pulses(double rateHz, double depth);
// `base` times a fixed factor: an interval above a pitch curve.
Curve scaled(Curve base, double factor);

}  // namespace vx::synth
