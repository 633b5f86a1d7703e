#include "frontend/menu_preparation.h"

#include "assets/assets.h"
#include "view/display_mode.h"

namespace vx {

void predspustmenutimer(TForm1& form, int afterBattle) {
  (void)afterBattle;
  if (form.AssetsPending) {
    loadPermanentPictures(form);
    form.PanelMounts = MountTables::load(form.files);
    form.AssetsPending = 0;
    form.FrontEndState = 1;
  }
  loadMenuPictures(form);
  fullscreen(form, 1024, 768, 1);
  form.Draw.canvas().pen.color = colors::white;
  form.menutimer.enabled = true;
}

}  // namespace vx
