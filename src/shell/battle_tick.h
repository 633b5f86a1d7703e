#pragma once
// One tick of the battle: the player's commands, the world moving, every
// ship's systems and captain, the frame drawn back to front, the end of the
// battle checked, the frame shown.
#include "state/form.h"

namespace vx {

void TimerTimer(TForm1& form);

}  // namespace vx
