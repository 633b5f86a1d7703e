#pragma once
// The battle's name on the menu: the field where the player types the name a
// battle is saved under (Edit1), and the name of the loaded or saved battle.
#include "state/edit_field.h"
#include "state/form.h"

namespace vx {

// The field as the form is created: its place, its length and its hint.
void designBattleNameField(EditField& field);
// Each menu tick: the login fields away, the battle-name field shown.
void showBattleNameField(TForm1& form);
// ScenarioName between the prev and next buttons.
void drawScenarioName(TForm1& form);

}  // namespace vx
