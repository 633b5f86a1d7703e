// The small built-in panel pictures: raster, lit segments, pointers, corners.
#include "art/ui_glow.h"
#include "assets/builtin_panel_pictures.h"

namespace vx::builtin {

namespace {

using art::ArtImage;
using art::kUiWhite;
using art::UiColour;

void fillPixels(cairo_t* cr, double x, double y, double width, double height, UiColour colour) {
  art::setSource(cr, colour);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

}  // namespace

ArtImage drawRaster() {
  // Dark scan lines on every other row, with a sparse diagonal dither between
  // them that repeats every 4 pixels across and 8 down, so the tile does too.
  constexpr int kSize = 64;
  constexpr UiColour kDark = art::uiRgb(6, 10, 18);
  ArtImage image(kSize, kSize);
  cairo_t* cr = image.cr();
  for (int y = 0; y < kSize; ++y) {
    if (y % 2 == 1) {
      fillPixels(cr, 0, y, kSize, 1, kDark);
      continue;
    }
    for (int x = (y / 2) % 4; x < kSize; x += 4) fillPixels(cr, x, y, 1, 1, kDark);
  }
  return image;
}

ArtImage drawLitSegment(int width, int height, UiColour colour) {
  // Lit from above: a pale top edge, the full colour, then darker rows below;
  // the end caps are dimmer so stacked segments read as separate units.
  ArtImage image(width, height);
  cairo_t* cr = image.cr();
  const double cap = width >= 6 ? 1 : 0;
  for (int row = 0; row < height; ++row) {
    const double depth = height == 1 ? 0.5 : double(row) / (height - 1);
    UiColour shade = colour.scaled(1.05 - 0.6 * depth);
    if (row == 0 && height >= 3) shade = colour.mixed(kUiWhite, 0.45);
    fillPixels(cr, 0, row, width, 1, shade.scaled(0.6));
    fillPixels(cr, cap, row, width - 2 * cap, 1, shade);
  }
  return image;
}

ArtImage drawPointer(UiColour colour) {
  constexpr int kSize = 48;
  const auto arrowhead = [](cairo_t* cr) {
    cairo_move_to(cr, 45, 24);
    cairo_line_to(cr, 8, 6);
    cairo_line_to(cr, 19, 24);
    cairo_line_to(cr, 8, 42);
    cairo_close_path(cr);
  };
  ArtImage image(kSize, kSize);
  art::addGlow(image, 3, 1.8, [&](cairo_t* cr) {
    arrowhead(cr);
    art::setSource(cr, colour);
    cairo_fill(cr);
  });
  cairo_t* cr = image.cr();
  arrowhead(cr);
  const auto body =
      art::linearGradient(8, 0, 45, 0, {{0, colour.scaled(0.55)}, {1, colour.mixed(kUiWhite, 0.35)}});
  cairo_set_source(cr, body.get());
  cairo_fill_preserve(cr);
  art::setSource(cr, colour.mixed(kUiWhite, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  art::clearFaintPixels(image, 20);
  return image;
}

ArtImage drawCorner(int width, int height, Corner corner, UiColour colour) {
  ArtImage image(width, height);
  cairo_t* cr = image.cr();
  // Paint the right-top bracket and mirror it into place.
  const bool mirrorX = corner == Corner::LeftTop || corner == Corner::LeftBottom;
  const bool mirrorY = corner == Corner::LeftBottom || corner == Corner::RightBottom;
  cairo_translate(cr, mirrorX ? width : 0, mirrorY ? height : 0);
  cairo_scale(cr, mirrorX ? -1 : 1, mirrorY ? -1 : 1);

  const int arm = height >= 10 ? 2 : 1;
  if (height > 2 * arm) {  // a dim inner edge, like light spilling off the arms
    fillPixels(cr, 0, arm, width - arm, 1, colour.scaled(0.35));
    fillPixels(cr, width - arm - 1, arm, 1, height - arm, colour.scaled(0.35));
  }
  // The horizontal arm fades towards its open end.
  cairo_set_source(cr, art::linearGradient(0, 0, width, 0, {{0, colour.scaled(0.55)}, {1, colour}}).get());
  cairo_rectangle(cr, 0, 0, width, arm);
  cairo_fill(cr);
  fillPixels(cr, width - arm, 0, arm, height, colour);
  fillPixels(cr, width - arm, 0, arm, arm, colour.mixed(kUiWhite, 0.4));
  return image;
}

}  // namespace vx::builtin
