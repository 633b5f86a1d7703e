#include "ships/commands_pause.h"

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

// One toggle per press. A tick never waits for the key to come up, so the
// press is taken out of the input state: Esc reads as up until it is pressed
// again.
void pauseKey(TForm1& form, const CommandKeys& keys) {
  if (!keys.pause || form.QuoteShowing) return;
  form.Input.setKey(Key::Esc, false);
  form.Paused = !form.Paused;
  if (!form.Paused && anyTractorActive(form)) playSound(form, "tractor");
}

}  // namespace vx
