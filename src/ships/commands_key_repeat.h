#pragma once
// Key repeat of the battle commands. Keys are sampled as held states once per
// tick; a repeating command acts when its key is down and its counter has run
// out, then sets the counter to its delay, so a held key repeats every that
// many ticks and a fresh press always acts at once.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

// Repeat delays in ticks.
constexpr int kToggleDelay = 10;  // view toggles, tractor, power steps
constexpr int kModeDelay = 15;    // warheads and targeting modes
constexpr int kOrderDelay = 20;   // warp, targeting, shield boosts, refusals
constexpr int kUntilReleased = 1 << 30;  // acts once per press

// One tick of a counter: it runs down while the key is held and clears when
// the key is let go.
inline void countDown(bool held, int& counter) {
  if (!held) {
    counter = 0;
  } else if (counter > 0) {
    --counter;
  }
}

inline bool keyReady(bool held, int counter) { return held && counter == 0; }

// Runs every command's counter for this tick, before any command acts.
void countDownRepeatCounters(TForm1& form, const CommandKeys& keys);

}  // namespace vx
