#pragma once
// The menu's saved-battle buttons: load the chosen battle with its prestige
// gate, save the current setup, or clear the setup.
#include "state/form.h"

namespace vx {

// Loads battle ScenarioIndex: refunds the current fleet, then charges the
// battle's requirement or refuses it in the info panel.
void loadSelectedBattle(TForm1& form);
// Saves the setup under the battle-name field's text and loads it again.
void saveBattle(TForm1& form);
// The reset button: budget read again, both fleets and all targets cleared.
void resetFleetSetup(TForm1& form);

}  // namespace vx
