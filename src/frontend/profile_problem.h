#pragma once
// A profile file that cannot be read or written while the menu runs: the
// player sees which file and line in the info panel, and the game goes on.
#include <functional>

#include "state/form.h"

namespace vx {

// Runs the step; a DataError it raises is added below the info panel's lines
// with "notavailable" instead of ending the game.
void guardProfileStep(TForm1& form, const std::function<void()>& step);

}  // namespace vx
