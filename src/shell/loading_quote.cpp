#include "shell/loading_quote.h"

#include "shell/map_view.h"
#include "shell/rounding.h"
#include "shell/ship_drawing.h"

namespace vx {

namespace {
constexpr TColor kQuoteBlue = rgbColor(0, 160, 255);
}  // namespace

void randomquote(TForm1& form) {
  vykreslihvezdy(form);
  form.Draw.canvas().release();
  drawMapObjects(form);
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull > 0) drawShipAt(form, ship, roundToInt(ship.x), roundToInt(ship.y));
  }
  const int margin = form.ScreenWidth == 800 ? 60 : 180;
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font = {"haettenschweiler", 15, kQuoteBlue, false, false};
  canvas.textOut(margin, 130, "Press enter to continue...");
  canvas.release();
}

}  // namespace vx
