// The side wings of the battle panel: console extensions with an insignia,
// a light strip and vents. The right wing mirrors the left.
#include <cmath>
#include <numbers>

#include "art/ui_glow.h"
#include "assetgen/interface_pictures.h"
#include "hud/panel_layout.h"

namespace vx::assetgen::interface {

namespace {

using art::Box;
namespace palette = art::palette;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kWidth = panel::kWingWidth, kHeight = panel::kWingHeight;
// The outer top corner is cut away, giving the console its silhouette.
constexpr double kOuterCut = 30;
constexpr Box kBay{8, kRailBottom + 4, kWidth - 14, kHeight - kRailBottom - 8};
constexpr double kBayCut = kOuterCut - 6;  // parallel to the outer cut

void cutOuterCorner(cairo_t* cr) {
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, kOuterCut, 0);
  cairo_line_to(cr, 0, kOuterCut);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  // The cut edge catches the light like the rail above it.
  cairo_set_line_width(cr, 2);
  art::setSource(cr, palette::kEdgeLight, 0.8);
  cairo_move_to(cr, kOuterCut + 1, 0);
  cairo_line_to(cr, 0, kOuterCut + 1);
  cairo_stroke(cr);
  art::setSource(cr, palette::kAccentCyan, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, kOuterCut + 4, 0);
  cairo_line_to(cr, 0, kOuterCut + 4);
  cairo_stroke(cr);
}

// A fleet insignia of our own: twin chevrons under a star, inlaid in a ring.
void paintInsignia(art::ArtImage& image, double x, double y) {
  cairo_t* cr = image.cr();
  constexpr double kRadius = 27;
  art::bezel(cr, x, y, kRadius, kRadius + 3);
  art::setSource(cr, art::uiRgb(8, 14, 22));
  cairo_arc(cr, x, y, kRadius, 0, kTurn);
  cairo_fill(cr);
  const auto emblem = [x, y](cairo_t* target) {
    for (const double dy : {4.0, 14.0}) {
      cairo_move_to(target, x - 15, y + dy + 6);
      cairo_line_to(target, x, y + dy - 6);
      cairo_line_to(target, x + 15, y + dy + 6);
    }
    cairo_set_line_width(target, 3.5);
    cairo_set_line_join(target, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(target);
    for (int point = 0; point < 8; ++point) {
      const double angle = kTurn * point / 8 - kTurn / 4;
      const double reach = point % 2 == 0 ? 10 : 4;
      cairo_line_to(target, x + reach * std::cos(angle), y - 12 + reach * std::sin(angle));
    }
    cairo_close_path(target);
    cairo_fill(target);
  };
  art::paintGlowing(image, {palette::kAccentCyan, 3, 1.4}, palette::kAccentCyan.mixed(art::kUiWhite, 0.5),
                    emblem);
}

// A slot of lit segments running along the wing.
void paintLightStrip(art::ArtImage& image, Box strip) {
  cairo_t* cr = image.cr();
  cairo_matrix_t userSpace;
  cairo_get_matrix(cr, &userSpace);
  art::screenWell(cr, strip, 1, art::uiRgb(4, 10, 16));
  constexpr int kSegments = 8;
  const double pitch = (strip.w - 2) / kSegments;
  const auto segments = [&](cairo_t* target) {
    for (int i = 0; i < kSegments; ++i) {
      art::setSource(target, palette::kAccentCyan, 0.35 + 0.65 * i / (kSegments - 1));
      cairo_rectangle(target, strip.x + 2 + i * pitch, strip.y + 1.5, pitch - 2, strip.h - 3);
      cairo_fill(target);
    }
  };
  art::addGlow(image, 2, 1.2, [&](cairo_t* layer) {
    cairo_transform(layer, &userSpace);
    segments(layer);
  });
  segments(cr);
}

}  // namespace

art::ArtImage paintWing(Side side) {
  art::ArtImage image(panel::kWingWidth, panel::kWingHeight);
  cairo_t* cr = image.cr();
  if (side == Side::Right) {
    cairo_translate(cr, kWidth, 0);
    cairo_scale(cr, -1, 1);
  }
  paintConsoleBody(image, 20);
  cutOuterCorner(cr);
  paintBay(cr, kBay, 21, kBayCut);
  paintInsignia(image, 88, 60);
  paintLightStrip(image, Box{24, 100, 120, 7});
  art::vent(cr, Box{24, 116, 120, 28}, 10, 8);
  for (const auto& [x, y] :
       {std::pair{kBay.x + 8, kBay.bottom() - 6}, std::pair{kBay.right() - 6, kBay.bottom() - 6},
        std::pair{kBay.right() - 6, kBay.y + 8}})
    art::rivet(cr, x, y, 2);
  return image;
}

}  // namespace vx::assetgen::interface
