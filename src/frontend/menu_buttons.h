#pragma once
// The menu's push buttons: the command column on the left and the bottom row.
// Each lights up under the pointer; the current setup mode's button stays lit.
#include <optional>

#include "state/form.h"

namespace vx {

enum class MenuCommand { Add, Target, Remove, Autotarget, Reset, Start, Exit, Effects, Sounds, Prev, Next, SaveBattle, Stats };

// The setup mode a mode button chooses (1 add .. 4 autotarget); 0 for the others.
int setupModeOf(MenuCommand command);

void drawMenuButtons(TForm1& form);
// The button this tick's left click hit, if any.
std::optional<MenuCommand> clickedMenuButton(const TForm1& form);

}  // namespace vx
