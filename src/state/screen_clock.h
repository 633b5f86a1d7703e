#pragma once
// The clock of the front end's timed screens (intro, login, credits): when the
// current screen began and which of its keys were still down from the screen
// before, so that a key that left one screen does not also act on the next.
#include <cstdint>

namespace vx {

struct ScreenClock {
  int screen = 0;              // the FrontEndState this clock was started for
  std::uint64_t startMs = 0;   // the screen's first tick
  std::uint8_t heldOver = 0;   // bits of the keys held over, until let go
};

}  // namespace vx
