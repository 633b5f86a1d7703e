#pragma once
// F12 on every screen: the back surface as last drawn, saved as a PNG in the
// user folder's screenshots/ with the local time in its name.
#include "state/form.h"

namespace vx {

// Called after every tick of either timer; saves a picture once per press and,
// in battle, says so on the report lines.
void screenshotKey(TForm1& form);

}  // namespace vx
