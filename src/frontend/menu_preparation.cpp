/*
 * Readies the front end before its timer runs. While AssetsPending is set, it loads the permanent
 * pictures and mount tables, sets the intro state, and reads the profiles and the last user. Every
 * call then reloads the menu pictures, switches to 1024 x 768 full screen and lists the scenarios.
 */
#include "frontend/menu_preparation.h"

#include "assets/assets.h"
#include "frontend/main_menu.h"
#include "frontend/profile_files.h"
#include "setup/scenario_files.h"
#include "view/display_mode.h"

namespace vx {

void predspustmenutimer(TForm1& form, int afterBattle) {
  if (form.AssetsPending) {
    loadPermanentPictures(form);
    form.PanelMounts = MountTables::load(form.files);
    // Cleared here, so the one-time block does not run again when the menu is re-entered after a
    // battle.
    form.AssetsPending = 0;
    form.FrontEndState = 1;
    scanProfiles(form);
    loadLastUser(form);
  }
  if (afterBattle) returnToMenuReload(form);
  form.Input.takeText();  // keys pressed in battle are commands, not text for the menu's fields
  loadMenuPictures(form);
  fullscreen(form, 1024, 768, 1);
  form.Draw.canvas().pen.color = colors::white;
  resetMenuSelection(form);
  listScenarios(form);
  form.menutimer.enabled = true;
}

}  // namespace vx
