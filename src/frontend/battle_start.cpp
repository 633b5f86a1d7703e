#include "frontend/battle_start.h"

#include "assets/assets.h"
#include "setup/battle_creation.h"

namespace vx {

namespace {

constexpr int kLoadingCaption = 37;
constexpr int kLoadingPictures = 19;
constexpr int kLoadingPause = 1000;  // ms

void freeMenuPictures(TForm1& form) {
  form.ImageListPreviewShips.clear();
  form.ImageListZnaky.clear();
  form.ImageListPomObr.clear();
}

void showLoadingScreen(TForm1& form) {
  nactiloading(form, form.random(kLoadingPictures));
  form.Draw.fill(colors::black);
  form.ImageListLoading[0].draw(form.Draw.surface(), 187, 138, 0);
  form.ImageListPanel[kLoadingCaption].draw(form.Draw.surface(), 302, 500, 0);
  form.Draw.flip();
  form.loop.sleep(kLoadingPause);
}

}  // namespace

void startBattle(TForm1& form) {
  form.menutimer.enabled = false;
  form.Edit1.visible = false;
  form.backend.showCursor(false);
  if (form.SoundOn) form.DXWaveList1.play("Confirm", 0);
  freeMenuPictures(form);
  showLoadingScreen(form);
  vytvorlodezacnihru(form);
  form.QuoteIndex = form.StandingPrestige > 4000000 ? form.random(31) + 1 : form.random(27) + 1;
  if (form.EffectsLevel != 0) nactimlhoviny(form);
  form.Paused = 1;
  form.QuoteShowing = 1;
  form.Timer.enabled = true;
}

}  // namespace vx
