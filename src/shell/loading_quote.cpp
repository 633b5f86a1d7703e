#include "shell/loading_quote.h"

#include "shell/battle_screens.h"

namespace vx {

namespace {
constexpr TColor kQuoteBlue = rgbColor(0, 160, 255);
}  // namespace

void randomquote(TForm1& form) {
  drawFrozenBattlefield(form);
  const int margin = form.ScreenWidth == 800 ? 60 : 180;
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font = {"haettenschweiler", 15, kQuoteBlue, false, false};
  canvas.textOut(margin, 130, "Press enter to continue...");
  canvas.release();
}

}  // namespace vx
