#pragma once
// The front end's own mouse pointer, drawn over everything else (the system
// cursor stays hidden on the full-screen surface).
#include "state/form.h"

namespace vx {

void drawMenuPointer(TForm1& form);

}  // namespace vx
