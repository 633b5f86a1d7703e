/*
 * Turns raw signals into game waves. shape, mix, ringModulate, drive and echo combine or colour
 * Signals. finish runs last: for one-shots it high-passes at 20 Hz to remove DC and fades both
 * edges, then scales the peak to 29000 and rounds to 16-bit samples. Loops skip the filter and
 * fades so that their ends still meet.
 */
#include "assets/sound_synth_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/sound_synth_filter.h"

namespace vx::synth {

namespace {

constexpr double kPeakLevel = 29000;  // about -1 dBFS, headroom for the mixer
constexpr double kDcCutoffHz = 20;
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.010;

double peak(const Signal& signal) {
  double highest = 0;
  for (double sample : signal) highest = std::max(highest, std::abs(sample));
  return highest;
}

Signal scaleTo(Signal signal, double level) {
  const double highest = peak(signal);
  // A silent signal, whose peak is 0, is returned unchanged instead of dividing by zero.
  if (highest > 0) {
    for (double& sample : signal) sample *= level / highest;
  }
  return signal;
}

Signal fadeEdges(Signal signal) {
  const double length = secondsAt(signal.size());
  return shape(std::move(signal), [length](double t) {
    // The gain is the lower of a 2 ms rise and a 10 ms fall. For a 0.5 s signal it is 0.5 at both
    // t = 0.001 and t = 0.495.
    return std::clamp(std::min(t / kFadeInSeconds, (length - t) / kFadeOutSeconds), 0.0, 1.0);
  });
}

}  // namespace

Signal shape(Signal signal, const Curve& gain) {
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= gain(secondsAt(i));
  return signal;
}

Signal mix(std::initializer_list<Layer> layers) {
  Signal out;
  for (const Layer& layer : layers) {
    const std::size_t offset = sampleCount(layer.at);
    // The output only grows. A layer at 0.1 s starts at sample 2205, and any overlapping layers
    // add.
    out.resize(std::max(out.size(), offset + layer.signal.size()));
    for (std::size_t i = 0; i < layer.signal.size(); ++i) out[offset + i] += layer.gain * layer.signal[i];
  }
  return out;
}

Signal ringModulate(Signal signal, const Curve& frequency) {
  const Signal carrier = tone(secondsAt(signal.size()), frequency);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= carrier[i];
  return signal;
}

Signal drive(Signal signal, double amount) {
  // Scaling the peak to 1 first makes amount independent of the input level; amount 2 maps that
  // peak to tanh(2) ≈ 0.964.
  signal = scaleTo(std::move(signal), 1.0);
  for (double& sample : signal) sample = std::tanh(amount * sample);
  return signal;
}

Signal echo(Signal signal, double delay, double feedback, double damping) {
  const std::size_t lag = std::max<std::size_t>(sampleCount(delay), 1);
  // One-pole low-pass on the fed-back path: each repeat a little duller.
  const double smoothing = 1 - std::exp(-2 * std::numbers::pi * damping / kSampleRate);
  double dulled = 0;
  for (std::size_t i = lag; i < signal.size(); ++i) {
    // The loop reads signal[i − lag] after earlier steps have already added to it, so each echo is
    // itself echoed one lag later, giving the decaying repeats.
    dulled += smoothing * (signal[i - lag] - dulled);
    signal[i] += feedback * dulled;
  }
  return signal;
}

Wave finish(Signal signal, Ending ending) {
  // The fade comes after the high-pass, so it is the last change before scaling and both ends
  // reach zero.
  if (ending == Ending::OneShot) signal = fadeEdges(highPass(std::move(signal), constant(kDcCutoffHz)));
  signal = scaleTo(std::move(signal), kPeakLevel);
  Wave wave;
  wave.sampleRate = kSampleRate;
  wave.samples.reserve(signal.size());
  // Because the peak is scaled to 29000 first, every rounded sample fits in int16.
  for (double sample : signal) wave.samples.push_back(std::int16_t(std::lround(sample)));
  return wave;
}

}  // namespace vx::synth
