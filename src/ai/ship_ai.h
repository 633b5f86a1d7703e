#pragma once
// The computer's captains: every ship but ship 1.
#include "state/form.h"

namespace vx {

void shipAi(TForm1& form, int n);

}  // namespace vx
