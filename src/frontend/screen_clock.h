#pragma once
// Time and keys of the front end's own screens (intro, login, credits).
#include <cstdint>

#include "state/form.h"

namespace vx {

// Call first in the screen's tick: true on the screen's first tick, which
// starts its clock and notes the keys still held from the screen before.
bool beginScreenTick(TForm1& form);
// Milliseconds since the screen's first tick.
std::uint64_t screenTime(const TForm1& form);
// Space, Enter or Escape is down, and was not held over from the screen before.
bool screenKey(TForm1& form, Key key);
// Space, Enter or Escape skips the intro and the credits.
bool screenSkipKey(TForm1& form);

}  // namespace vx
