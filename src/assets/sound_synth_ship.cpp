// Ship-system sounds: tractor beam, cloak, warp and sensors.
#include "assets/sound_synth_filter.h"
#include "assets/sound_synth_mix.h"
#include "assets/sound_synth_recipes.h"

namespace vx::synth {

namespace {

// The loop is whole cycles of every part (each pitch a multiple of 1 / length),
// so its end runs straight into its start, and the sines all start at zero.
constexpr double kTractorLoopSeconds = 2.0;
constexpr double kTractorPulseHz = 4.0;

// A glassy chord that glides from one pitch to another, trembling as it goes.
Wave shimmer(double fromHz, double toHz) {
  constexpr double kLength = 1.0;
  const Curve pitch = sweep({{0, fromHz}, {kLength, toHz}});
  const Signal root = shape(tone(kLength, pitch), wobble(constant(1), 17, 0.5));
  const Signal fifth = shape(tone(kLength, scaled(pitch, 1.5)), wobble(constant(1), 23, 0.5));
  const Signal octave = tone(kLength, scaled(pitch, 2.003));
  const Signal air = bandPass(noise(kLength, 81), scaled(pitch, 2), 4);
  const Signal chord = mix({{root, 0.8}, {fifth, 0.5}, {octave, 0.3}, {air, 0.3}});
  return finish(shape(chord, ramp({{0, 0}, {0.15, 1}, {0.7, 0.8}, {kLength, 0}})));
}

}  // namespace

Wave tractorHum() {
  constexpr double kLength = kTractorLoopSeconds;
  const Signal hum = mix({{tone(kLength, constant(55)), 0.6},
                          {tone(kLength, constant(110)), 1.0},
                          {fm(kLength, constant(220), 0.5, constant(1.5)), 0.4},
                          {tone(kLength, constant(330)), 0.2},
                          {tone(kLength, wobble(constant(880), kTractorPulseHz, 0.01)), 0.08}});
  const Signal pulsing = shape(hum, pulses(kTractorPulseHz, 0.6));
  return finish(shape(pulsing, wobble(constant(1), 1 / kLength, 0.15)), Ending::Loop);
}

Wave risingShimmer() { return shimmer(300, 1800); }

Wave fallingShimmer() { return shimmer(1800, 300); }

Wave warpArrival() {
  constexpr double kLength = 1.5;
  constexpr double kPopAt = 1.15;
  const Curve swell = ramp({{0, 0}, {0.6, 0.3}, {kPopAt - 0.05, 1}, {kPopAt + 0.05, 0.2}, {kLength, 0}});
  const Signal whoosh = shape(bandPass(noise(kLength, 91), sweep({{0, 200}, {kPopAt, 5000}}), 2.5), swell);
  const Signal rise = shape(tone(kLength, sweep({{0, 120}, {kPopAt, 1400}}), Shape::Triangle), swell);
  // The arrival itself: a bright FM flash over a short falling thump.
  const Signal flash = shape(fm(0.35, constant(1800), 1.0, ramp({{0, 3}, {0.3, 0}})), decay(0.001, 0.05));
  const Signal thump = shape(tone(0.3, sweep({{0, 400}, {0.2, 90}})), decay(0.001, 0.04));
  return finish(mix({{whoosh, 1.0}, {rise, 0.3}, {flash, 0.6, kPopAt}, {thump, 0.7, kPopAt}}));
}

Wave warpDeparture() {
  constexpr double kLength = 1.5;
  const Signal whoosh = shape(bandPass(noise(kLength, 95), sweep({{0, 6000}, {kLength, 150}}), 2.0),
                              ramp({{0, 0}, {0.05, 1}, {0.5, 0.7}, {kLength, 0}}));
  const Signal fall = shape(tone(kLength, sweep({{0, 1600}, {kLength, 50}}), Shape::Triangle), decay(0.02, 0.35));
  return finish(mix({{whoosh, 1.0}, {fall, 0.4}}));
}

Wave sensorPing() {
  constexpr double kLength = 1.5;
  const Signal ping = shape(mix({{tone(kLength, sweep({{0, 1250}, {0.4, 1180}})), 1.0},
                                 {tone(kLength, constant(2500)), 0.15}}),
                            decay(0.003, 0.07));
  return finish(echo(ping, 0.28, 0.5, 2500));
}

}  // namespace vx::synth
