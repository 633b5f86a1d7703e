#pragma once
// Our studio's mark as the intro builds it: three orbits drawn one by one, a
// spark that becomes the studio's letter, planets that run along the orbits
// while the studio's name is spelt out beneath.
#include "state/form.h"

namespace vx {

inline constexpr int kMakerLogoStages = 12;

// Draws stage 1..12 of the animation on the back surface; stage 13 is the
// finished mark, with the name as the studio picture (ImageListPanel item 1).
void drawMakerLogo(TForm1& form, int stage);

}  // namespace vx
