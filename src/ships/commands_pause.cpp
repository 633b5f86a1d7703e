#include "ships/commands_pause.h"

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"

namespace vx {

namespace {

bool anyTractorActive(const TForm1& form) {
  for (int n = 1; n <= form.ShipCount; ++n) {
    if (form.Ships[n].tractorActive) return true;
  }
  return false;
}

}  // namespace

// One toggle per press. A tick never waits for the key to come up: the key's
// counter holds it off until it is released.
void pauseKey(TForm1& form, const CommandKeys& keys) {
  if (!keyReady(keys.pause, form.Delays.pause) || form.QuoteShowing) return;
  form.Delays.pause = kUntilReleased;
  form.Paused = !form.Paused;
  if (!form.Paused && anyTractorActive(form)) playSound(form, "tractor");
}

}  // namespace vx
