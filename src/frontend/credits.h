#pragma once
// The credits (FrontEndState 4): the scrolling credits, then the reserved-name cleanup and program end.
#include "state/form.h"

namespace vx {

void creditsTick(TForm1& form);

}  // namespace vx
