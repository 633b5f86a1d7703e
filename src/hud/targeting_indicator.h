#pragma once
// The brackets round the player's target and the ship numbers of the fleet list.
#include "state/form.h"

namespace vx {

void zamerovaciukazatel(TForm1& form);

}  // namespace vx
