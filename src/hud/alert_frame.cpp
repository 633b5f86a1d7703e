// The alert frame round the battle: red while the enemy fights on, with a
// warning when ship 1's hull is nearly gone; green once the enemy is beaten.
#include "hud/hud_colours.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

constexpr int kBarWidth = 6;
constexpr int kFrameTop = 19;     // under the target line's rule
constexpr int kLabelAbove = 13;   // the label sits this far above the panel, where the bars end
constexpr int kCriticalHullPercent = 10;

void drawBars(const TForm1& form, Canvas& canvas, TColor colour) {
  const int bottom = form.PanelTop - kLabelAbove;
  canvas.brush = {colour, BrushStyle::Solid};
  canvas.fillRect({0, kFrameTop, kBarWidth, bottom});
  canvas.fillRect({form.ScreenWidth - kBarWidth, kFrameTop, form.ScreenWidth, bottom});
  canvas.fillRect({0, kFrameTop, form.ScreenWidth, kFrameTop + kBarWidth});
}

void label(const TForm1& form, Canvas& canvas, int leftOfCentre, const char* text, TColor colour) {
  writeOn(canvas, form.ScreenWidth / 2 - leftOfCentre, form.PanelTop - kLabelAbove, text, colour, kBlack);
}

}  // namespace

void drawAlertFrame(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  if (form.HudMode != 1 || ship1.hull <= 0) return;
  Canvas& canvas = form.Draw.canvas();
  setFont(canvas, "default", 8);
  canvas.font.bold = true;
  if (form.SideTwoDestroyed) {
    drawBars(form, canvas, kDarkGreen);
    label(form, canvas, 55, " CONDITION GREEN ", kGreen);
  } else {
    drawBars(form, canvas, kDarkRed);
    label(form, canvas, 35, " RED ALERT ", kRed);
    if (percentOf(ship1.hull, ship1.hullPct) <= kCriticalHullPercent)
      label(form, canvas, 75, " CRITICAL SYSTEM FAILURE ", kRed);
  }
  canvas.font.bold = false;
}

}  // namespace vx::hud
