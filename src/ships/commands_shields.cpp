#include "ships/commands_shields.h"

#include <string_view>

#include "ships/commands_key_repeat.h"
#include "ships/commands_rules.h"

namespace vx {

namespace {

constexpr int kReinforcementCost = 50;        // energy
constexpr double kReinforcementStrength = 500;  // may take an arc past its full strength

void refuse(TForm1& form, std::string_view reason) {
  playSound(form, "Notavailable");
  postUnlessNewest(form.ReportLines, reason);
}

// False when refused.
bool reinforce(TForm1& form, int arc) {
  Tlod& ship = form.Ships[1];
  if (ship.energy < kReinforcementCost) {
    refuse(form, "Not enough energy for shield reinforcement");
    return false;
  }
  if (ship.shieldEmitterState[arc] > kDamaged) {
    refuse(form, "This shield emitor is not functional and energy could not be transfered.");
    return false;
  }
  playSound(form, "beep");
  ship.shield[arc] += kReinforcementStrength;
  ship.energy -= kReinforcementCost;
  form.Delays.shieldBoost = kOrderDelay;
  return true;
}

}  // namespace

void shieldReinforcement(TForm1& form, const CommandKeys& keys) {
  if (!isFree(form)) return;
  // One counter for all four arrows: the first arc reinforced holds the others back.
  bool refused = false;
  for (int arc = 1; arc <= 4; ++arc) {
    if (keyReady(keys.arrow[arc], form.Delays.shieldBoost)) refused |= !reinforce(form, arc);
  }
  // A held key that keeps being refused buzzes at the repeat rate, not every tick.
  if (refused && form.Delays.shieldBoost == 0) form.Delays.shieldBoost = kOrderDelay;
}

}  // namespace vx
