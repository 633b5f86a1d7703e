/*
 * Adds the built-in panel pictures and sounds from the shared data, shapes the battle-name field,
 * and sets both timers' handlers. After the menu or battle work, each handler also checks the
 * screenshot key.
 */
#include "shell/form_components.h"

#include "assets/builtin_panel.h"
#include "assets/sound_bank.h"
#include "frontend/menu_battle_name.h"
#include "frontend/menu_timer.h"
#include "shell/battle_tick.h"
#include "shell/screenshot.h"

namespace vx {

void loadFormComponents(TForm1& form) {
  addBuiltInPanelItems(form.ImageListPanel, form.shared->drawnPictures);
  addBuiltInSounds(form.DXWaveList1, form.shared->sounds);
  designBattleNameField(form.Edit1);
  // The handlers capture the form by reference, so the form must outlive both timers.
  form.menutimer.onTimer = [&form] {
    menutimerTimer(form);
    screenshotKey(form);
  };
  form.Timer.onTimer = [&form] {
    TimerTimer(form);
    screenshotKey(form);
  };
}

}  // namespace vx
