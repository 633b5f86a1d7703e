// The plate shown over the frozen battle while the game is paused.
#include <array>
#include <utility>

#include "art/ui_glow.h"
#include "assetgen/interface_pictures.h"

namespace vx::assetgen::interface {

namespace {

using art::Align;
using art::Box;
namespace palette = art::palette;

constexpr int kWidth = 336, kHeight = 64;

// A pause sign, two upright bars, at each end of the screen.
void paintPauseSigns(cairo_t* cr, Box screen) {
  // Each sign is centred on its x, 28 px in from a screen end. Its bars run from x-6 to x-2 and
  // from x+2 to x+6, so the two 4 px bars sit 4 px apart. All four rectangles share one fill.
  for (const double x : {screen.x + 28, screen.right() - 28}) {
    cairo_rectangle(cr, x - 6, screen.y + 11, 4, 18);
    cairo_rectangle(cr, x + 2, screen.y + 11, 4, 18);
  }
  cairo_fill(cr);
}

// The key hints: key names in amber, what they do in the label colour.
void paintKeyHints(cairo_t* cr, double centreX, double baseline) {
  // Pieces alternate between key names and their descriptions. The spaces inside the description
  // strings set the gap between the two hints, because they are measured like any other text.
  constexpr std::array<std::pair<const char*, bool>, 4> kPieces = {
      {{"ESC", true}, {"  resume          ", false}, {"Q", true}, {"  leave battle", false}}};
  double width = 0;
  // The whole line is measured first so it can be centred on centreX. The drawing pass then
  // advances x by the same widths.
  for (const auto& [text, key] : kPieces) width += labelWidth(cr, text);
  double x = centreX - width / 2;
  for (const auto& [text, key] : kPieces) {
    paintLabel(cr, x, baseline, text, Align::Left, key ? palette::kAccentAmber : palette::kLabel);
    x += labelWidth(cr, text);
  }
}

}  // namespace

art::ArtImage paintPausedPlate() {
  art::ArtImage image(kWidth, kHeight);
  cairo_t* cr = image.cr();
  // The plate is inset half a pixel on each side, giving a 335x63 box.
  const Box plate{0.5, 0.5, kWidth - 1, kHeight - 1};
  art::chamferedPath(cr, plate, 10);
  art::fillMetal(cr, plate, palette::kMetalTop, palette::kMetalBottom, 30);
  art::chamferedPath(cr, plate, 10);
  art::bevel(cr, plate, 1.5, art::Relief::Raised);
  // The screen sits 12 px in from the sides and 8 px from the top and bottom, which makes it
  // Box{12, 8, 312, 48}.
  const Box screen{12, 8, kWidth - 24, kHeight - 16};
  art::screenWell(cr, screen, 3, art::uiRgb(4, 10, 18));

  constexpr art::TextStyle kTitle{.size = 26, .tracking = 12};
  // With the screen at y=8, the title baseline lands on row 37.
  const double titleBaseline = screen.y + 29;
  art::paintGlowing(image, {palette::kAccentCyan, 3, 1.8}, palette::kAccentCyan.mixed(art::kUiWhite, 0.7),
                    [&](cairo_t* lit) {
                      art::drawText(lit, kTitle, kWidth / 2.0, titleBaseline, "PAUSED", Align::Centre);
                    });
  art::paintGlowing(image, {palette::kAccentAmber, 3, 1.2}, palette::kAccentAmber,
                    [&](cairo_t* lit) { paintPauseSigns(lit, screen); });
  // The key hints go straight onto the plate without a glow. Their baseline is screen.bottom() -
  // 5, which is row 51.
  paintKeyHints(cr, kWidth / 2.0, screen.bottom() - 5);
  return image;
}

}  // namespace vx::assetgen::interface
