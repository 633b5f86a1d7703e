#pragma once
#include "state/form.h"

namespace vx {

// One tick of the front end.
void menutimerTimer(TForm1& form);

}  // namespace vx
