#include "shell/loading_quote.h"

#include <array>
#include <string_view>

#include "frontend/loading_quotes.h"
#include "shell/battle_screens.h"

namespace vx {

namespace {

constexpr TColor kQuoteBlue = rgbColor(0, 160, 255);
constexpr int kLineStep = 20;

struct PlacedLine {
  int y;
  std::string_view text;
  bool italic;
};

// The attribution moves up a line under a one-line quote, and the prompt
// follows whatever was written. Empty lines are written as nothing.
std::array<PlacedLine, 5> quoteLines(const LoadingQuote& quote) {
  const int attributionTop = quote.quote2.empty() ? 90 : 110;
  const int optionalLines = int(!quote.quote2.empty()) + int(!quote.attribution2.empty());
  return {{{70, quote.quote1, true},
           {90, quote.quote2, true},
           {attributionTop, quote.attribution1, false},
           {attributionTop + kLineStep, quote.attribution2, false},
           {130 + kLineStep * optionalLines, "Press enter to continue...", false}}};
}

}  // namespace

void randomquote(TForm1& form) {
  drawFrozenBattlefield(form);
  const int margin = form.ScreenWidth == 800 ? 60 : 180;
  const std::array<PlacedLine, 5> lines = quoteLines(loadingQuote(form.QuoteIndex));
  Canvas& canvas = form.Draw.canvas();
  canvas.font = {"haettenschweiler", 15, kQuoteBlue, false, false};
  // Each line stands on black; the text goes over all the black cells
  // afterwards, so a cell never clips the descenders of the line above.
  for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    canvas.brush = {colors::black, style};
    for (const PlacedLine& line : lines) {
      canvas.font.italic = line.italic;
      if (!line.text.empty()) canvas.textOut(margin, line.y, line.text);
    }
  }
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
}

}  // namespace vx
