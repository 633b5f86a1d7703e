/*
 * Runs countDown once per tick for each repeating battle command, pairing each held state with its
 * counter, some kept on the form itself and the rest in form.Delays.
 */
#include "ships/commands_key_repeat.h"

#include <algorithm>

namespace vx {

void countDownRepeatCounters(TForm1& form, const CommandKeys& keys) {
  KeyDelays& d = form.Delays;
  // Any arrow key keeps the one shared shield-boost counter running; releasing all four clears it.
  const bool anyArrow = std::ranges::any_of(keys.arrow, [](bool held) { return held; });
  struct Repeat {
    bool held;
    int& counter;
  };
  const Repeat repeats[] = {
      {keys.hudMode, form.HudKeyDelay},      {keys.fleetList, d.fleetList},
      {keys.warp, d.warp},                   {keys.pursuit, d.pursuit},
      {keys.nextSubsystem, d.subsystem},     {keys.nextTarget, d.nextTarget},
      {keys.nearestEnemy, d.nearestEnemy},   {keys.fireSingle, form.SingleKeyDelay},
      {keys.fireSalvo, form.SalvoKeyDelay},  {keys.firePulse, form.PulseKeyDelay},
      {keys.fireBeams, d.beams},             {keys.tractor, d.tractor},
      {keys.warheads, d.warheads},           {keys.torpedoMode, d.torpedoMode},
      {keys.pulseMode, d.pulseMode},         {anyArrow, d.shieldBoost},
      {keys.weaponsUp, d.weaponsUp},         {keys.weaponsDown, d.weaponsDown},
      {keys.shieldsUp, d.shieldsUp},         {keys.shieldsDown, d.shieldsDown},
      {keys.enginesUp, d.enginesUp},         {keys.enginesDown, d.enginesDown},
      {keys.pause, d.pause},
  };
  // E.g. a tractor counter of 10 with H held reaches 0 after 10 ticks; letting go zeroes it, so
  // the next press acts at once. A kUntilReleased counter cannot run out while the key stays down.
  for (const Repeat& repeat : repeats) countDown(repeat.held, repeat.counter);
}

}  // namespace vx
