/*
 * Handles ship 1's three weapon-setting keys through one loop over a table. The table pairs each
 * held key with its repeat counter and its change function. Nothing happens unless the ship is
 * free.
 */
#include "ships/commands_weapon_modes.h"

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"
#include "ships/power.h"

namespace vx {

namespace {

// The magazine of the warhead kind not loaded now (kinds are 1 and 2).
int otherWarheadStock(const Tlod& ship) {
  // Any other kind reads as an empty magazine, so the switch is refused.
  if (ship.torpedoKind == 1) return ship.torpedoStock[2];
  if (ship.torpedoKind == 2) return ship.torpedoStock[1];
  return 0;
}

void switchWarheadsOrRefuse(TForm1& form) {
  Tlod& ship = form.Ships[1];
  if (otherWarheadStock(ship) < 1) {
    postUnlessNewest(form.ReportLines, "No other warheads are available");
  } else {
    switchWarheads(form, ship);
  }
}

void toggleTorpedoAiming(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.axisFire = ship.axisFire ? 0 : 1;
  // Always shown, even when the line is already on screen.
  form.ReportLines[4] = ship.axisFire ? "Torpedoes manual targeting" : "Torpedoes automatic targeting";
}

void togglePulseAiming(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.pulseManual = ship.pulseManual ? 0 : 1;
  // pulseAuto is kept the opposite of pulseManual.
  ship.pulseAuto = ship.pulseManual ? 0 : 1;
  post(form.ReportLines, ship.pulseManual ? "Pulse manual targeting" : "Pulse automatic targeting");
}

}  // namespace

void weaponModeOrders(TForm1& form, const CommandKeys& keys) {
  if (!isFree(form)) return;
  KeyDelays& d = form.Delays;
  struct ModeKey {
    bool held;
    // This is a reference, so restarting it below writes straight into form.Delays.
    int& counter;
    void (*change)(TForm1&);
  };
  const ModeKey modeKeys[] = {
      {keys.warheads, d.warheads, switchWarheadsOrRefuse},
      {keys.torpedoMode, d.torpedoMode, toggleTorpedoAiming},
      {keys.pulseMode, d.pulseMode, togglePulseAiming},
  };
  for (const ModeKey& mode : modeKeys) {
    if (!keyReady(mode.held, mode.counter)) continue;
    // The counter restarts before the change, so even a refused warhead switch waits out
    // kModeDelay.
    mode.counter = kModeDelay;
    mode.change(form);
  }
}

}  // namespace vx
