/*
 * Runs the main menu one frame per tick. It shows the battle-name field, applies the sound level,
 * paints the frame, buttons and status, and then lets handleMenuCommands act on this tick's input.
 * The tabs, ship strip, info panel, map and pointer are drawn only when it returns true, and the
 * frame is flipped only then. Each tick ends with both clicks cleared, unless no drawing was
 * possible.
 */
#include "frontend/main_menu.h"

#include "frontend/edit_fields.h"
#include "frontend/info_panel.h"
#include "frontend/menu_battle_name.h"
#include "frontend/menu_buttons.h"
#include "frontend/menu_commands.h"
#include "frontend/menu_frame.h"
#include "frontend/menu_pointer.h"
#include "frontend/menu_settings.h"
#include "frontend/menu_status.h"
#include "frontend/menu_tabs.h"
#include "frontend/setup_map.h"
#include "frontend/ship_strip.h"
#include "frontend/statistics_view.h"
#include "state/sound_level.h"

namespace vx {

namespace {

constexpr int kDimEmblem = 95;

void endTick(TForm1& form) {
  form.LeftClick = 0;
  form.RightClick = 0;
}

}  // namespace

void mainMenuTick(TForm1& form) {
  // Returning here keeps the clicks, so they act on the next tick that can draw.
  if (!form.Draw.canDraw()) return;
  showBattleNameField(form);
  applySoundLevel(form);
  form.DXWaveList1.stop("tractor");

  form.Draw.fill(colors::black);
  drawMenuFrame(form);
  drawMenuButtons(form);
  drawSettingWords(form);
  drawMenuStatus(form);

  editFieldsTick(form);
  // On false, the rest of the frame and the flip are skipped, but the clicks are still consumed.
  if (!handleMenuCommands(form)) return endTick(form);
  menuTabsTick(form);
  shipStripTick(form);
  scrollInfoPanel(form);
  drawInfoPanel(form);
  drawStatisticsInsignia(form);
  drawScenarioName(form);
  drawEditFields(form);
  setupMapTick(form);
  drawMenuPointer(form);
  form.Draw.flip();
  endTick(form);
}

void resetMenuSelection(TForm1& form) {
  // Emblem tabs are numbered 1..8.
  for (int tab = 1; tab <= 8; ++tab) form.EmblemBrightness[tab] = kDimEmblem;
  form.SelectedGroup = 0;
  form.SelectedShip = 0;
  form.StripOffset = 0;
  // SetupMode 1 is the mode that setupModeOf gives to the Add button.
  form.SetupMode = 1;
  readShipPrices(form);
}

}  // namespace vx
