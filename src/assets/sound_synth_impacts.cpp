// Impact sounds: what a hit sounds like on shields, armour and hull, and a
// ship blowing up.
#include "assets/sound_synth_filter.h"
#include "assets/sound_synth_mix.h"
#include "assets/sound_synth_recipes.h"

namespace vx::synth {

Wave shieldHit() {
  constexpr double kLength = 0.5;
  // The shield rings like a struck energy field...
  const Signal ring = partials(kLength, {{1480, 1.0, 0.09}, {2230, 0.6, 0.07}, {3110, 0.4, 0.05}});
  // ...and fizzes with a mains-like electric buzz as the charge bleeds off.
  const Signal fizz = shape(shape(bandPass(noise(kLength, 41), sweep({{0, 6000}, {kLength, 2500}}), 3.0),
                                  decay(0.002, 0.08)),
                            pulses(60, 0.6));
  const Signal zap = shape(fm(kLength, sweep({{0, 900}, {kLength, 600}}), 2.7, constant(2)), decay(0.001, 0.03));
  return finish(mix({{ring, 0.6}, {fizz, 1.0}, {zap, 0.3}}));
}

Wave armourHit() {
  constexpr double kLength = 0.5;
  // Inharmonic partials, the higher dying sooner: struck plate metal.
  const Signal clang = partials(kLength, {{523, 1.0, 0.12},
                                          {1307, 0.7, 0.09},
                                          {1871, 0.5, 0.07},
                                          {2693, 0.45, 0.05},
                                          {3611, 0.3, 0.035},
                                          {4870, 0.2, 0.025}});
  const Signal strike = shape(bandPass(noise(0.05, 51), constant(3000), 0.7), decay(0.001, 0.008));
  const Signal thud = shape(tone(0.2, sweep({{0, 140}, {0.2, 90}})), decay(0.002, 0.04));
  return finish(mix({{clang, 0.6}, {strike, 0.7}, {thud, 0.6}}));
}

Wave hullHit() {
  constexpr double kLength = 0.6;
  const Signal crunch = shape(lowPass(noise(kLength, 61), sweep({{0, 2500}, {kLength, 250}})), decay(0.003, 0.08));
  const Signal debris = shape(lowPass(crackle(kLength, 60, 62), constant(1800)), decay(0.01, 0.12));
  const Signal thump = shape(tone(kLength, sweep({{0, 110}, {0.3, 45}})), decay(0.003, 0.07));
  return finish(mix({{crunch, 1.0}, {debris, 1.5}, {thump, 0.8}}));
}

Wave shipExplosion() {
  constexpr double kLength = 2.5;
  const Signal boom = shape(tone(kLength, sweep({{0, 75}, {0.6, 28}})), decay(0.005, 0.18));
  const Signal blast = shape(lowPass(noise(kLength, 71), sweep({{0, 4000}, {0.3, 900}, {kLength, 120}})),
                             decay(0.004, 0.35));
  const Signal rumble = shape(lowPass(noise(kLength, 72), constant(160), 1.2), decay(0.1, 0.6));
  const Signal debris = shape(bandPass(crackle(kLength, 40, 73), constant(1500), 0.7), decay(0.05, 0.4));
  return finish(drive(mix({{boom, 1.0}, {blast, 0.8}, {rumble, 2.0}, {debris, 1.0}}), 2));
}

}  // namespace vx::synth
