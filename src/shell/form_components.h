#pragma once
// What the form's designer stores with the form itself: the built-in panel
// pictures and sounds, and the handlers of the two frame timers. Called once,
// right after the form is constructed.
#include "state/form.h"

namespace vx {

void loadFormComponents(TForm1& form);

}  // namespace vx
