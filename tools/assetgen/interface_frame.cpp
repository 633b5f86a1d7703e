// Console parts shared by the battle panel and its wings.
#include "assetgen/interface_pictures.h"

namespace vx::assetgen::interface {

using art::Box;
namespace palette = art::palette;

namespace {

constexpr art::TextStyle kLabelStyle{.size = 9, .tracking = 1};
// Corner cut for every bay corner except the top-left. The caption form of paintBay also passes it
// as the top-left cut, so a captioned bay has four equal corners.
constexpr double kBayCut = 5;
// The game's 8-point readouts: a text cell about 13 pixels high.
constexpr double kReadoutHeight = 13;

}  // namespace

// Paints in layers, with later steps covering earlier ones: body metal, then the rail fill and its
// bevel, then the cyan line, the seam below the rail, and finally the bottom lip. Each fillMetal
// and bevel call is preceded by a path laid over its box.
void paintConsoleBody(art::ArtImage& image, std::uint32_t seed) {
  cairo_t* cr = image.cr();
  const Box whole{0, 0, double(image.width()), double(image.height())};
  cairo_rectangle(cr, whole.x, whole.y, whole.w, whole.h);
  art::fillMetal(cr, whole, palette::kMetalTop, palette::kMetalBottom, seed);
  // The rail: a raised bar along the top edge with a thin cyan light line.
  const Box rail{0, 0, whole.w, kRailBottom};
  cairo_rectangle(cr, rail.x, rail.y, rail.w, rail.h);
  art::fillMetal(cr, rail, palette::kEdgeLight.mixed(palette::kMetalTop, 0.5), palette::kMetalBottom,
                 seed + 1);
  cairo_rectangle(cr, rail.x - 2, rail.y, rail.w + 4, rail.h);
  art::bevel(cr, rail, 1, art::Relief::Raised);
  art::setSource(cr, palette::kAccentCyan, 0.55);
  // The cyan line sits on row 4, inside the rail, which spans rows 0 to kRailBottom.
  cairo_rectangle(cr, 0, 4, whole.w, 1);
  cairo_fill(cr);
  // The half-pixel offset centres the seam on pixel row kRailBottom, so a one-pixel cairo line
  // lands on a single row instead of smearing across two.
  art::seam(cr, 0, kRailBottom + 0.5, whole.w, kRailBottom + 0.5);
  // The bottom lip.
  art::setSource(cr, palette::kEdgeShadow, 0.8);
  // The lip is always the last two pixel rows, whatever the image height.
  cairo_rectangle(cr, 0, whole.h - 2, whole.w, 2);
  cairo_fill(cr);
}

// The caption's baseline sits 7 px right of and 10 px below the bay's corner, inside the area left
// by the corner cut.
void paintBay(cairo_t* cr, Box box, std::string_view caption, std::uint32_t seed) {
  paintBay(cr, box, seed, kBayCut);
  paintLabel(cr, box.x + 7, box.y + 10, caption);
}

void paintBay(cairo_t* cr, Box box, std::uint32_t seed, double topLeftCut) {
  art::chamferedPath(cr, box, kBayCut, topLeftCut);
  art::fillMetal(cr, box, palette::kFaceTop, palette::kFaceBottom, seed);
  // The chamfered path is laid again for the bevel, following the same pattern as paintConsoleBody
  // of setting a path before each fill and bevel.
  art::chamferedPath(cr, box, kBayCut, topLeftCut);
  art::bevel(cr, box, 1.5, art::Relief::Sunk);
}

void paintLabel(cairo_t* cr, double x, double y, std::string_view text, art::Align align,
                art::UiColour colour) {
  art::setSource(cr, colour);
  art::drawText(cr, kLabelStyle, x, y, text, align);
}

// Measures with the same kLabelStyle that paintLabel draws with, so callers can place labels end
// to end.
double labelWidth(cairo_t* cr, std::string_view text) { return art::textWidth(cr, kLabelStyle, text); }

void paintReadoutBox(cairo_t* cr, double x, double y, double width) {
  // The well extends 2 px past each side and 1 px above and below the text cell. For example,
  // x=10, y=20, width=30 gives Box{8, 19, 34, 15}.
  art::screenWell(cr, Box{x - 2, y - 1, width + 4, kReadoutHeight + 2}, 1);
}

}  // namespace vx::assetgen::interface
