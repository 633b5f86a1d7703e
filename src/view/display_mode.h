#pragma once
// The display mode switch between 1024 x 768 and 800 x 600, with the layout
// that follows from it.
#include "state/form.h"

namespace vx {

// first = 1 when the front end sets the mode, 0 during or at the end of a
// battle (then the battle is shifted so the picture stays centred on ship 1).
void fullscreen(TForm1& form, int width, int height, int first);

}  // namespace vx
