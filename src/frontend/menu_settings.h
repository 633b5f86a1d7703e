#pragma once
// The two settings on the menu's bottom row: the effects level and the sound
// level, each stepped by its button and written to the player's settings file.
#include "state/form.h"

namespace vx {

// Effects 0, 1, 2, 3, 0 ...; the info panel says what the new level shows.
void stepEffectsLevel(TForm1& form);
// Sound 0 (off), 25 %, 50 %, 75 %, 100 %, 0 ...; takes effect at once.
void stepSoundLevel(TForm1& form);
// The level words on the two buttons.
void drawSettingWords(TForm1& form);

}  // namespace vx
