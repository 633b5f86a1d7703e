/*
 * Moves the game from the menu into a battle in a fixed order. It assigns missing targets, stops
 * the menu and plays the confirm sound, then frees the menu image lists. It draws a randomly
 * chosen loading picture with its caption and holds it for one second. It then builds the ships,
 * chooses a quote, calls nactimlhoviny only when EffectsLevel is non-zero, saves the budget, and
 * starts the timer paused.
 */
#include "frontend/battle_start.h"

#include "assets/assets.h"
#include "frontend/fleet_setup.h"
#include "frontend/loading_quotes.h"
#include "frontend/profile_files.h"
#include "setup/battle_creation.h"

namespace vx {

namespace {

constexpr int kLoadingCaption = 37;
constexpr int kLoadingPictures = 19;
constexpr int kLoadingPause = 1000;  // ms

void stopMenu(TForm1& form) {
  form.menutimer.enabled = false;
  form.Edit1.visible = false;
  form.backend.showCursor(false);
  if (form.SoundOn) form.DXWaveList1.play("confirm", 0);
}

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
  // This blocks the loop for kLoadingPause milliseconds so the loading screen stays visible before
  // the ships are built.
  form.loop.sleep(kLoadingPause);
}

// The battle opens frozen on the loading quote; Enter starts the fight.
void startBattleTimer(TForm1& form) {
  // Paused and QuoteShowing are set before the timer is enabled, so it never runs unpaused.
  form.Paused = 1;
  form.QuoteShowing = 1;
  form.Timer.enabled = true;
}

}  // namespace

void startBattle(TForm1& form) {
  assignMissingTargets(form);
  stopMenu(form);
  freeMenuPictures(form);
  showLoadingScreen(form);
  vytvorlodezacnihru(form);
  chooseLoadingQuote(form);
  if (form.EffectsLevel != 0) nactimlhoviny(form);
  saveBudget(form);
  startBattleTimer(form);
}

}  // namespace vx
