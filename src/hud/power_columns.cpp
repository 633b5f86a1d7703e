// The power bay: one column of bars per allocation and the energy store, and
// the warp core's warnings above them.
#include "hud/hud_colours.h"
#include "hud/panel_layout.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

// ImageListPanel items of the bars, column by column.
constexpr int kWeaponsBar = 3, kShieldsBar = 4, kEnginesBar = 5, kEnergyBar = 6, kFreeBar = 7;
constexpr int kIntactCore = 10;  // energySource of an undamaged warp core

void stackBars(TForm1& form, int item, int column, int units) {
  const PictureItem& bar = form.ImageListPanel[item];
  for (int v = 1; v <= units; ++v)
    bar.draw(form.Draw.surface(), form.PanelLeft + panel::kPowerColumnX[column],
             form.PanelTop + panel::kPowerBarTop - panel::kPowerBarPitch * v, 0);
}

}  // namespace

void drawPowerColumns(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  if (form.HudMode >= 3 || ship1.hull <= 0) return;
  form.Draw.canvas().release();
  stackBars(form, kWeaponsBar, 0, ship1.powerWeapons);
  stackBars(form, kShieldsBar, 1, ship1.powerShields);
  stackBars(form, kEnginesBar, 2, ship1.powerEngines);
  const int storeTenths = roundToInt(roundToInt(percentOf(ship1.energy, ship1.energyPercent)) / 10.0);
  stackBars(form, kEnergyBar, 3, storeTenths);
  stackBars(form, kFreeBar, 3, ship1.powerFree);
}

void drawWarpCoreMessages(TForm1& form) {
  const byte core = form.Ships[1].energySource;
  if (form.HudMode == 3 || core >= kIntactCore) return;
  Canvas& canvas = form.Draw.canvas();
  setFont(canvas, "haettenschweiler", 18);
  writeOver(canvas, form.PanelLeft + 470, form.PanelTop + 30, "WARP CORE", kRed);
  if (core == 0)
    writeOver(canvas, form.PanelLeft + 475, form.PanelTop + 60, " BREACH", kRed);
  else
    writeOver(canvas, form.PanelLeft + 472, form.PanelTop + 60, " DAMAGED", kRed);
}

}  // namespace vx::hud
