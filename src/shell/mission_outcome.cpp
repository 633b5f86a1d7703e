#include "shell/mission_outcome.h"

#include "assets/assets.h"
#include "frontend/menu_preparation.h"
#include "view/display_mode.h"

namespace vx {

void outcomeScreens(TForm1&) {}

void leaveBattle(TForm1& form) {
  form.ImageListLoading.clear();
  form.Timer.enabled = false;
  form.DXWaveList1.stop("tractor");
  if (form.ScreenWidth == 800) fullscreen(form, 1024, 768, 0);
  // The battle's pictures go; the menu's come back.
  form.ImageListShips.clear();
  form.ImageListWireframes.clear();
  if (form.EffectsLevel != 0) smazmlhoviny(form);
  predspustmenutimer(form, 1);
}

}  // namespace vx
