#pragma once
// The menu's foot: rank insignia, prestige, rank with the player's name, the
// two fleet ratings and the version line.
#include "state/form.h"

namespace vx {

void drawMenuStatus(TForm1& form);
// The insignia of the player's rank with its top-left corner at (x, y).
void drawRankInsignia(TForm1& form, int x, int y);

}  // namespace vx
