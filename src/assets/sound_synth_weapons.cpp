// Weapon sounds: the torpedo launch, each people's beam and the pulse bolt.
#include "assets/sound_synth_filter.h"
#include "assets/sound_synth_mix.h"
#include "assets/sound_synth_recipes.h"

namespace vx::synth {

namespace {

// A beam comes on quickly, holds while it fires and tails off as it is cut.
Curve beamEnvelope(double length) {
  return ramp({{0, 0}, {0.03, 1}, {length - 0.3, 0.85}, {length, 0}});
}

Wave beam(Signal signal) {
  const double length = secondsAt(signal.size());
  return finish(shape(std::move(signal), beamEnvelope(length)));
}

}  // namespace

Wave photonTorpedo() {
  constexpr double kLength = 0.8;
  // The "thoomp": a low body that leaps up in pitch and falls away.
  const Signal body = shape(tone(kLength, sweep({{0, 70}, {0.05, 260}, {0.6, 55}}), Shape::Triangle),
                            decay(0.004, 0.09));
  // The energy of the launch: a bright FM tone climbing as it fades.
  const Signal glow = shape(fm(kLength, wobble(sweep({{0, 500}, {kLength, 1100}}), 9, 0.02), 1.5,
                               ramp({{0, 3}, {kLength, 0.8}})),
                            decay(0.03, 0.16));
  const Signal punch = shape(bandPass(noise(0.15, 11), constant(2500), 0.8), decay(0.002, 0.02));
  return finish(mix({{body, 1.0}, {glow, 0.35}, {punch, 0.5}}));
}

Wave concordBeam() {
  constexpr double kLength = 1.5;
  const Curve pitch = wobble(constant(740), 6.5, 0.012);
  const Signal core = lowPass(tone(kLength, pitch, Shape::Saw), constant(2800));
  // A second voice a hair sharp and on its own vibrato makes the beam shimmer.
  const Signal chorus = tone(kLength, wobble(constant(743), 5.3, 0.01), Shape::Triangle);
  const Signal sparkle = shape(tone(kLength, scaled(pitch, 3.003)), wobble(constant(1), 13, 0.6));
  return beam(mix({{core, 0.6}, {chorus, 0.5}, {sparkle, 0.2}}));
}

Wave velmariBeam() {
  constexpr double kLength = 1.2;
  const Signal buzz = lowPass(tone(kLength, wobble(constant(420), 9, 0.03), Shape::Square), constant(5000));
  const Signal sizzle = bandPass(noise(kLength, 21), constant(3500), 1.2);
  const Signal crackles = highPass(crackle(kLength, 90, 22), constant(1500));
  const Signal energy = mix({{buzz, 0.5}, {sizzle, 0.6}, {crackles, 0.8}});
  return beam(shape(energy, pulses(14, 0.7)));
}

Wave khareshBeam() {
  constexpr double kLength = 1.2;
  const Signal low = tone(kLength, wobble(constant(98), 3, 0.02), Shape::Saw);
  const Signal beat = tone(kLength, constant(99.5), Shape::Saw);  // slow beating adds menace
  const Signal grit = lowPass(noise(kLength, 31), constant(800));
  const Signal dirty = drive(mix({{low, 1.0}, {beat, 0.7}, {grit, 0.5}}), 4);
  return beam(shape(lowPass(dirty, constant(2200)), pulses(33, 0.35)));
}

Wave synthexBeam() {
  constexpr double kLength = 1.5;
  const Signal hum = mix({{tone(kLength, constant(180)), 1.0}, {tone(kLength, constant(360), Shape::Triangle), 0.5}});
  // Ring modulation by an unrelated pitch leaves only inharmonic sidebands.
  const Signal metal = ringModulate(hum, wobble(constant(537), 0.7, 0.02));
  const Signal glint = ringModulate(tone(kLength, constant(1210)), constant(1673));
  const Signal undertone = tone(kLength, constant(90));
  return beam(shape(mix({{metal, 1.0}, {glint, 0.2}, {undertone, 0.3}}), wobble(constant(1), 4, 0.15)));
}

Wave torvaneBeam() {
  constexpr double kLength = 1.3;
  const Curve pitch = wobble(sweep({{0, 70}, {0.5, 160}, {kLength, 110}}), 7, 0.08);
  const Signal warble = lowPass(tone(kLength, pitch, Shape::Saw), sweep({{0, 300}, {0.5, 2400}, {kLength, 600}}), 2.0);
  const Signal depth = tone(kLength, pitch);
  return beam(mix({{warble, 0.8}, {depth, 0.6}}));
}

Wave primacyBeam() {
  constexpr double kLength = 1.2;
  const Curve pitch = wobble(sweep({{0, 1250}, {0.15, 1600}, {kLength, 1500}}), 11, 0.006);
  const Signal whine = highPass(tone(kLength, pitch, Shape::Saw), constant(600));
  const Signal edge = tone(kLength, scaled(pitch, 2.01));
  return beam(lowPass(mix({{whine, 0.7}, {edge, 0.25}}), constant(7000)));
}

Wave pulseBolt() {
  constexpr double kLength = 0.25;
  const Curve pitch = sweep({{0, 1900}, {0.18, 260}});
  const Signal bite = lowPass(tone(kLength, pitch, Shape::Square), sweep({{0, 6000}, {0.2, 1200}}));
  const Signal body = tone(kLength, pitch);
  return finish(shape(mix({{bite, 0.5}, {body, 0.7}}), decay(0.002, 0.05)));
}

}  // namespace vx::synth
