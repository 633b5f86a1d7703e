#pragma once
// Sound sources for the synthesiser: oscillators, FM, struck partials and
// noise. Every source starts at zero phase, so equal recipes give equal sounds.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "assets/sound_synth_curve.h"

namespace vx::synth {

constexpr int kSampleRate = 22050;

// Mono samples at kSampleRate, nominally within -1..1 until finished.
using Signal = std::vector<double>;

std::size_t sampleCount(double seconds);
double secondsAt(std::size_t sample);

enum class Shape { Sine, Triangle, Saw, Square };

// Every shape is band-limited, so even high notes and fast sweeps stay clean.
Signal tone(double seconds, const Curve& frequency, Shape shape = Shape::Sine);
// Two-operator FM: a sine carrier whose phase a modulator at `ratio` times
// its frequency bends by `index` radians. Odd ratios give clangorous tones.
Signal fm(double seconds, const Curve& frequency, double ratio, const Curve& index);

struct Partial {
  double frequency;
  double level;
  double halfLife;  // seconds
};
// A struck body: sine partials that each die away at their own rate.
Signal partials(double seconds, std::initializer_list<Partial> list);

// White noise, repeatable by seed.
Signal noise(double seconds, std::uint32_t seed);
// Sparse clicks of random height and sign: crackle, grit and debris.
Signal crackle(double seconds, double clicksPerSecond, std::uint32_t seed);

}  // namespace vx::synth
