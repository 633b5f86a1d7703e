#pragma once
#include "state/form.h"

namespace vx {

// The start screen until the menus are in: the title and a way out.
void drawPlaceholderScreen(TForm1& form);

}  // namespace vx
