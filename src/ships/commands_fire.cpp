/*
 * Sets ship 1's one-tick orders. Each of the four fire keys is gated by its repeat counter and
 * clearToFire. The tractor is gated by its counter and tractorAllowed. At a friendly target the
 * first press only posts a warning and holds that key's counter. Firing happens only on a later
 * press while the warning is the newest report line.
 */
#include "ships/commands_fire.h"

#include <string_view>

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"
#include "state/named_classes.h"

namespace vx {

namespace {

constexpr std::string_view kFriendlyWarning = "We should not fire on friendly targets, sir!";

// Enemies are fired on at once. At a friendly ship the first press only warns;
// pressing again while the warning is the newest report fires anyway.
bool clearToFire(TForm1& form, int& keyCounter) {
  const Tlod* target = targetOf(form);
  if (!target) return false;
  // Only side 1 counts as friendly; ReportLines[1] is read as the newest line.
  if (target->side != 1 || form.ReportLines[1] == kFriendlyWarning) return true;
  postUnlessNewest(form.ReportLines, kFriendlyWarning);
  // A held key returns after kOrderDelay (20) ticks, and then fires if the warning is still
  // newest.
  keyCounter = kOrderDelay;
  return false;
}

bool tractorAllowed(const TForm1& form) {
  const Tlod& ship = form.Ships[1];
  return !ship.warping && isFree(form) && ship.className != special::kBioship;
}

}  // namespace

void clearOneTickOrders(Tlod& ship) {
  ship.fireSingle = ship.fireSalvo = ship.firePulse = ship.fireBeams = ship.tractorOrder = 0;
}

void fireOrders(TForm1& form, const CommandKeys& keys) {
  Tlod& ship = form.Ships[1];
  struct FireKey {
    bool held;
    int& counter;
    byte& order;
  };
  const FireKey fireKeys[] = {
      {keys.fireSingle, form.SingleKeyDelay, ship.fireSingle},
      {keys.fireSalvo, form.SalvoKeyDelay, ship.fireSalvo},
      {keys.firePulse, form.PulseKeyDelay, ship.firePulse},
      {keys.fireBeams, form.Delays.beams, ship.fireBeams},
  };
  for (const FireKey& fire : fireKeys) {
    // Rewritten every tick, so the order is 0 unless the key is ready and clear. Firing leaves the
    // counter at 0, so a held fire key orders again next tick. Only a refusal sets a delay.
    fire.order = keyReady(fire.held, fire.counter) && clearToFire(form, fire.counter);
  }
  if (keyReady(keys.tractor, form.Delays.tractor) && tractorAllowed(form)) {
    ship.tractorOrder = 1;
    // At most one tractor order per kToggleDelay (10) ticks while H is held.
    form.Delays.tractor = kToggleDelay;
  }
}

}  // namespace vx
