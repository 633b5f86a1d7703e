#pragma once
// The screen between battle creation and the start of the fight: the frozen
// battlefield and the prompt to begin.
#include "state/form.h"

namespace vx {

void randomquote(TForm1& form);

}  // namespace vx
