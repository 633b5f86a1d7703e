/*
 * Moves ship 1's power units between systems with three key pairs, each key on its own repeat
 * counter. A raise needs the three allotments' total below energySource. A lower needs that system
 * above zero. Each step beeps and sets only that key's counter to kToggleDelay. Nothing changes
 * while ship 1 is held by stasis.
 */
#include "ships/commands_power.h"

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"

namespace vx {

namespace {

// Member pointers let one loop serve weapons, shields and engines alike.
struct PowerKeys {
  bool CommandKeys::*raise;
  int KeyDelays::*raiseCounter;
  bool CommandKeys::*lower;
  int KeyDelays::*lowerCounter;
  byte Tlod::*power;
};
constexpr PowerKeys kPowerKeys[] = {
    {&CommandKeys::weaponsUp, &KeyDelays::weaponsUp, &CommandKeys::weaponsDown, &KeyDelays::weaponsDown,
     &Tlod::powerWeapons},
    {&CommandKeys::shieldsUp, &KeyDelays::shieldsUp, &CommandKeys::shieldsDown, &KeyDelays::shieldsDown,
     &Tlod::powerShields},
    {&CommandKeys::enginesUp, &KeyDelays::enginesUp, &CommandKeys::enginesDown, &KeyDelays::enginesDown,
     &Tlod::powerEngines},
};

int powerAllotted(const Tlod& ship) { return ship.powerWeapons + ship.powerShields + ship.powerEngines; }

void step(TForm1& form, int& counter, byte& power, int change) {
  power = byte(power + change);
  counter = kToggleDelay;
  playSound(form, "beep");
}

}  // namespace

void powerAllocation(TForm1& form, const CommandKeys& keys) {
  if (!isFree(form)) return;
  Tlod& ship = form.Ships[1];
  KeyDelays& d = form.Delays;
  for (const PowerKeys& system : kPowerKeys) {
    byte& power = ship.*system.power;
    // E.g. energySource 6 with 2+2+2 allotted refuses every raise until something is lowered.
    if (keyReady(keys.*system.raise, d.*system.raiseCounter) && powerAllotted(ship) < ship.energySource) {
      step(form, d.*system.raiseCounter, power, +1);
    }
    // Raise and lower are checked separately, so holding both keys can step up and back down in
    // one tick, with two beeps.
    if (keyReady(keys.*system.lower, d.*system.lowerCounter) && power > 0) {
      step(form, d.*system.lowerCounter, power, -1);
    }
  }
}

}  // namespace vx
