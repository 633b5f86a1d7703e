#pragma once
// The intro cards (FrontEndState 1): the maker logo, "PRESENTS" and the title; Space, Enter or Escape skips them.
#include "state/form.h"

namespace vx {

void introTick(TForm1& form);

}  // namespace vx
