#include "shell/loading_quote.h"

#include <string_view>

#include "frontend/loading_quotes.h"
#include "shell/battle_screens.h"

namespace vx {

namespace {

constexpr TColor kQuoteBlue = rgbColor(0, 160, 255);
constexpr int kLineStep = 20;

// Empty lines are written as nothing.
void writeLine(Canvas& canvas, int x, int y, std::string_view text) {
  if (!text.empty()) canvas.textOut(x, y, text);
}

}  // namespace

void randomquote(TForm1& form) {
  drawFrozenBattlefield(form);
  const LoadingQuote& quote = loadingQuote(form.QuoteIndex);
  const int margin = form.ScreenWidth == 800 ? 60 : 180;
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font = {"haettenschweiler", 15, kQuoteBlue, false, true};
  writeLine(canvas, margin, 70, quote.quote1);
  writeLine(canvas, margin, 90, quote.quote2);

  // The attribution moves up a line under a one-line quote, and the prompt
  // follows whatever was written.
  canvas.font.italic = false;
  const int attributionTop = quote.quote2.empty() ? 90 : 110;
  writeLine(canvas, margin, attributionTop, quote.attribution1);
  writeLine(canvas, margin, attributionTop + kLineStep, quote.attribution2);
  const int optionalLines = int(!quote.quote2.empty()) + int(!quote.attribution2.empty());
  canvas.textOut(margin, 130 + kLineStep * optionalLines, "Press enter to continue...");
  canvas.release();
}

}  // namespace vx
