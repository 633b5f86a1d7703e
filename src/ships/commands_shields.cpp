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

void reinforce(TForm1& form, int arc) {
  Tlod& ship = form.Ships[1];
  if (ship.energy < kReinforcementCost) {
    refuse(form, "Not enough energy for shield reinforcement");
  } else if (ship.shieldEmitterState[arc] > kDamaged) {
    refuse(form, "This shield emitor is not functional and energy could not be transfered.");
  } else {
    playSound(form, "beep");
    ship.shield[arc] += kReinforcementStrength;
    ship.energy -= kReinforcementCost;
    form.Delays.shieldBoost = kOrderDelay;
  }
}

}  // namespace

void shieldReinforcement(TForm1& form, const CommandKeys& keys) {
  if (!isFree(form)) return;
  // One counter for all four arrows: the first arc reinforced holds the others back.
  for (int arc = 1; arc <= 4; ++arc) {
    if (keyReady(keys.arrow[arc], form.Delays.shieldBoost)) reinforce(form, arc);
  }
}

}  // namespace vx
