// Menu sounds: key clicks, refusals, confirmations and stepping back.
#include "assets/sound_synth_filter.h"
#include "assets/sound_synth_mix.h"
#include "assets/sound_synth_recipes.h"

namespace vx::synth {

namespace {

constexpr double kSecondNoteAt = 0.1;

// A small bell: a pure note with a little of its octave and twelfth.
Signal chime(double hz, double length) {
  return partials(length, {{hz, 1.0, 0.08}, {2 * hz, 0.3, 0.05}, {3 * hz, 0.12, 0.03}});
}

// A dull note, square-edged and muffled, sagging as it is held.
Signal buzz(double hz, double length) {
  const Signal note = lowPass(tone(length, constant(hz), Shape::Square), constant(1400));
  return shape(note, ramp({{0, 0}, {0.005, 1}, {length - 0.02, 0.6}, {length, 0}}));
}

Wave twoNotes(const Signal& first, const Signal& second) {
  return finish(mix({{first, 1.0}, {second, 1.0, kSecondNoteAt}}));
}

}  // namespace

Wave keyBeep() {
  constexpr double kLength = 0.08;
  const Signal beep = mix({{tone(kLength, constant(1320)), 1.0}, {tone(kLength, constant(2640)), 0.15}});
  return finish(shape(beep, ramp({{0, 0}, {0.004, 1}, {0.05, 0.7}, {kLength, 0}})));
}

Wave refusedBuzz() { return twoNotes(buzz(196, 0.09), buzz(147, 0.25)); }

Wave acceptChime() { return twoNotes(chime(988, 0.2), chime(1319, 0.25)); }

Wave backChime() { return twoNotes(chime(1175, 0.2), chime(880, 0.2)); }

}  // namespace vx::synth
