#include "frontend/main_menu.h"

#include "frontend/placeholder_screen.h"

namespace vx {

void mainMenuTick(TForm1& form) { drawPlaceholderScreen(form); }

void resetMenuSelection(TForm1& form) {
  for (int tab = 1; tab <= 8; ++tab) form.EmblemBrightness[tab] = 95;
  form.SelectedGroup = 0;
  form.SelectedShip = 0;
  form.SetupMode = 1;
}

}  // namespace vx
