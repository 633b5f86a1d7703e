/*
 * Draws the frozen battlefield, the pause plate over it and the observation-mode caption. Stars
 * come first, then the canvas is released before map objects and living ships are drawn at their
 * rounded positions.
 */
#include "shell/battle_screens.h"

#include "shell/ship_drawing.h"
#include "state/rounding.h"
#include "view/map_view.h"

namespace vx {

namespace {
constexpr int kPausePlate = 41;
constexpr TColor kCaptionBlue = rgbColor(0, 160, 255);
}  // namespace

void drawFrozenBattlefield(TForm1& form) {
  vykreslihvezdy(form);  // paused: the stars are drawn, not moved
  form.Draw.canvas().release();
  drawMapObjects(form);
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull > 0) drawShipAt(form, ship, roundToInt(ship.x), roundToInt(ship.y));
  }
}

void drawPauseScreen(TForm1& form) {
  drawFrozenBattlefield(form);
  form.ImageListPanel[kPausePlate].draw(form.Draw.surface(), form.ScreenWidth / 2 - 168, 350, 0);
  // Called on every paused frame, so the tractor hum can't keep looping during the pause.
  form.DXWaveList1.stop("tractor");
}

void drawObservationMode(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.font.name = "haettenschweiler";
  canvas.font.size = 20;
  canvas.font.color = kCaptionBlue;
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.textOut(form.ScreenWidth / 2 - 78, form.CentreY + 160, "OBSERVATION MODE");
  // Font reset afterwards so that later text on the shared canvas isn't drawn in the caption font.
  canvas.font.name = "default";
  canvas.font.size = 1;
}

}  // namespace vx
