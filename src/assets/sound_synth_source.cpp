#include "assets/sound_synth_source.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vx::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kStrikeSeconds = 0.002;  // softens a strike's edge into a click-free start

// Tones are built from their sine partials up to near the top of the band, so
// no partial folds back as an unrelated pitch; the highest ones fade out
// gently so a sweeping tone never clicks as partials come and go.
constexpr double kBandTop = 0.45 * kSampleRate;
constexpr double kFadeFrom = 0.36 * kSampleRate;
constexpr int kMostPartials = int(kBandTop / 20);  // enough for the lowest audible note

// The amplitude of partial k (from 1) in the Fourier series of the shape
// swinging between -1 and 1.
double partialWeight(Shape shape, int k) {
  const bool odd = k % 2 == 1;
  switch (shape) {
    case Shape::Sine:
      return k == 1 ? 1 : 0;
    case Shape::Triangle:
      return odd ? (k % 4 == 1 ? 1 : -1) * 8 / (std::numbers::pi * std::numbers::pi * k * k) : 0;
    case Shape::Saw:
      return (odd ? 1 : -1) * 2 / (std::numbers::pi * k);
    case Shape::Square:
      return odd ? 4 / (std::numbers::pi * k) : 0;
  }
  return 0;
}

// Weights from partial 0 (always 0) up to the last one loud enough to hear.
std::vector<double> partialWeights(Shape shape) {
  constexpr double kInaudible = 1e-3;  // -60 dB
  std::vector<double> weights(std::size_t(kMostPartials + 1));
  for (std::size_t k = 1; k < weights.size(); ++k) weights[k] = partialWeight(shape, int(k));
  while (weights.size() > 2 && std::abs(weights.back()) < kInaudible) weights.pop_back();
  return weights;
}

// The sum of weights[k] * sin(k * angle) over the partials below the band top.
// Each sine comes from the two before it rather than from sin(); odd and even
// partials run as two separate chains so the processor can overlap them.
double partialSum(const std::vector<double>& weights, double angle, double hz) {
  const int count = std::min(int(weights.size()) - 1, int(kBandTop / std::max(hz, 1.0)));
  if (count <= 1) return count == 1 ? weights[1] * std::sin(angle) : 0;
  const int fullCount = std::min(count, int(kFadeFrom / hz));
  const auto weight = [&](int k) {
    const double fade = k <= fullCount ? 1 : (kBandTop - k * hz) / (kBandTop - kFadeFrom);
    return weights[std::size_t(k)] * fade;
  };
  const double sine = std::sin(angle), cosine = std::cos(angle);
  const double twoCosDouble = 2 * (2 * cosine * cosine - 1);  // 2 cos(2 angle)
  double oddBefore = -sine, odd = sine;                    // sin((k - 2) angle), sin(k angle)
  double evenBefore = 0, even = 2 * sine * cosine;         // the same for k + 1
  double oddSum = 0, evenSum = 0;
  for (int k = 1; k < count; k += 2) {
    oddSum += weight(k) * odd;
    evenSum += weight(k + 1) * even;
    const double nextOdd = twoCosDouble * odd - oddBefore;
    const double nextEven = twoCosDouble * even - evenBefore;
    oddBefore = odd, odd = nextOdd;
    evenBefore = even, even = nextEven;
  }
  if (count % 2 == 1) oddSum += weight(count) * odd;
  return oddSum + evenSum;
}

// Uniform in -1..1 from a generator whose sequence the standard fixes.
double bipolar(std::mt19937& engine) { return double(engine()) / double(std::mt19937::max()) * 2 - 1; }

}  // namespace

std::size_t sampleCount(double seconds) { return std::size_t(std::lround(std::max(seconds, 0.0) * kSampleRate)); }

double secondsAt(std::size_t sample) { return double(sample) / kSampleRate; }

Signal tone(double seconds, const Curve& frequency, Shape shape) {
  const std::vector<double> weights = partialWeights(shape);
  Signal out(sampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double hz = frequency(secondsAt(i));
    out[i] = partialSum(weights, kTwoPi * phase, hz);
    phase = std::fmod(phase + hz / kSampleRate, 1.0);
  }
  return out;
}

Signal fm(double seconds, const Curve& frequency, double ratio, const Curve& index) {
  Signal out(sampleCount(seconds));
  double carrier = 0, modulator = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    out[i] = std::sin(kTwoPi * carrier + index(t) * std::sin(kTwoPi * modulator));
    const double step = frequency(t) / kSampleRate;
    carrier = std::fmod(carrier + step, 1.0);
    modulator = std::fmod(modulator + step * ratio, 1.0);
  }
  return out;
}

Signal partials(double seconds, std::initializer_list<Partial> list) {
  Signal out(sampleCount(seconds));
  for (const Partial& partial : list) {
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = secondsAt(i);
      const double strike = std::min(t / kStrikeSeconds, 1.0);
      out[i] += partial.level * strike * std::exp2(-t / partial.halfLife) * std::sin(kTwoPi * partial.frequency * t);
    }
  }
  return out;
}

Signal noise(double seconds, std::uint32_t seed) {
  std::mt19937 engine(seed);
  Signal out(sampleCount(seconds));
  for (double& sample : out) sample = bipolar(engine);
  return out;
}

Signal crackle(double seconds, double clicksPerSecond, std::uint32_t seed) {
  std::mt19937 engine(seed);
  const double chance = clicksPerSecond / kSampleRate;
  Signal out(sampleCount(seconds));
  for (double& sample : out) {
    const double roll = (bipolar(engine) + 1) / 2;
    const double height = bipolar(engine);
    if (roll < chance) sample = height;
  }
  return out;
}

}  // namespace vx::synth
