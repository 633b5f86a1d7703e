/*
 * Draws gunmetal console parts with cairo. The path builders only add outlines to the current
 * path; fillMetal and bevel then take that path, clip to it so sheen, brushing and edge light stay
 * inside it, and restore the context when done. The other parts build and fill their own paths and
 * set their own source, leaving that source, and for some the line width, on cr afterwards.
 */
#include "art/ui_metal.h"

#include <cmath>
#include <numbers>

#include "art/noise.h"

namespace vx::art {

namespace {

// A full circle in radians, the end angle of every whole-circle arc here.
constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

void chamferedPath(cairo_t* cr, Box box, double cut) { chamferedPath(cr, box, cut, cut); }

// Traced clockwise from the end of the top-left cut. Example: box 0,0,100,40 with cut 4 and
// topLeftCut 10 starts at (10,0) and closes from (0,10).
void chamferedPath(cairo_t* cr, Box box, double cut, double topLeftCut) {
  cairo_move_to(cr, box.x + topLeftCut, box.y);
  cairo_line_to(cr, box.right() - cut, box.y);
  cairo_line_to(cr, box.right(), box.y + cut);
  cairo_line_to(cr, box.right(), box.bottom() - cut);
  cairo_line_to(cr, box.right() - cut, box.bottom());
  cairo_line_to(cr, box.x + cut, box.bottom());
  cairo_line_to(cr, box.x, box.bottom() - cut);
  cairo_line_to(cr, box.x, box.y + topLeftCut);
  cairo_close_path(cr);
}

void roundedPath(cairo_t* cr, Box box, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, box.right() - radius, box.y + radius, radius, -kQuarter, 0);
  cairo_arc(cr, box.right() - radius, box.bottom() - radius, radius, 0, kQuarter);
  cairo_arc(cr, box.x + radius, box.bottom() - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, box.x + radius, box.y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void fillMetal(cairo_t* cr, Box bounds, UiColour top, UiColour bottom, std::uint32_t seed) {
  cairo_save(cr);
  // cairo_clip consumes the caller's path; everything painted below stays inside it, and
  // cairo_restore drops the clip again.
  cairo_clip(cr);
  cairo_set_source(cr, linearGradient(0, bounds.y, 0, bounds.bottom(),
                                      {{0, top}, {0.35, top.mixed(bottom, 0.3)}, {1, bottom}})
                           .get());
  cairo_paint(cr);
  // Brushing: short strokes of slightly lighter or darker metal along each row.
  ArtRandom random(seed);
  cairo_set_line_width(cr, 1);
  // Half-pixel row centres make each 1-pixel stroke cover exactly one pixel row; bounds.y 10.3
  // gives rows at 10.5, 11.5 and onward.
  for (double y = std::floor(bounds.y) + 0.5; y < bounds.bottom(); y += 1) {
    for (int stroke = 0; stroke < 3; ++stroke) {
      // Each stroke takes its random values in this fixed order, so adding or dropping a draw
      // changes every later stroke for the same seed.
      const double start = bounds.x + random.range(-0.2, 1) * bounds.w;
      const double length = random.range(0.1, 0.6) * bounds.w;
      const double strength = random.range(-1, 1);
      setSource(cr, strength > 0 ? kUiWhite : palette::kEdgeShadow, std::abs(strength) * 0.05);
      cairo_move_to(cr, start, y);
      cairo_line_to(cr, start + length, y);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void bevel(cairo_t* cr, Box bounds, double width, Relief relief) {
  cairo_save(cr);
  // The stroke is centred on the kept path at twice the width, and the clip removes its outer
  // half, leaving `width` pixels of light or shadow inside.
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 2 * width);
  // Light falls from above: a raised edge is lit along its top, a sunk one
  // along its bottom; the sides fade out half way.
  constexpr GradientStop kLit{0, palette::kEdgeLight, 0.7}, kShaded{0, palette::kEdgeShadow, 0.9};
  const bool raised = relief == Relief::Raised;
  const GradientStop top = raised ? kLit : kShaded, bottom = raised ? kShaded : kLit;
  cairo_set_source(cr, linearGradient(0, bounds.y, 0, bounds.bottom(),
                                      {{0, top.colour, top.alpha},
                                       {0.5, top.colour.mixed(bottom.colour, 0.5), 0},
                                       {1, bottom.colour, bottom.alpha}})
                           .get());
  cairo_stroke(cr);
  cairo_restore(cr);
}

void screenWell(cairo_t* cr, Box box, double radius, UiColour face) {
  const Box rim = box.inset(-2);
  // The rim is two pixels wider on every side with a radius two larger, so its corners stay
  // concentric with the face's; fill_preserve keeps its path for bevel to consume.
  roundedPath(cr, rim, radius + 2);
  setSource(cr, palette::kEdgeShadow);
  cairo_fill_preserve(cr);
  bevel(cr, rim, 1.5, Relief::Sunk);
  roundedPath(cr, box, radius);
  setSource(cr, face);
  cairo_fill(cr);
}

void bezel(cairo_t* cr, double x, double y, double inner, double outer) {
  cairo_set_source(
      cr, linearGradient(x - outer, y - outer, x + outer, y + outer,
                         {{0, palette::kEdgeLight}, {0.5, palette::kMetalTop}, {1, palette::kEdgeShadow}})
              .get());
  cairo_arc(cr, x, y, outer, 0, kTurn);
  // Tracing the inner circle the other way cancels its winding, so the fill leaves the middle
  // open.
  cairo_arc_negative(cr, x, y, inner, kTurn, 0);
  cairo_fill(cr);
  setSource(cr, palette::kEdgeShadow, 0.9);
  cairo_set_line_width(cr, 1);
  // A 1-pixel stroke centred half a pixel outside the ring covers radii outer to outer+1, just
  // beyond the metal.
  cairo_arc(cr, x, y, outer + 0.5, 0, kTurn);
  cairo_stroke(cr);
}

void seam(cairo_t* cr, double x1, double y1, double x2, double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (length == 0) return;
  // Absolute values point the offset down and right whichever way the line runs: a horizontal seam
  // gets its lit line one pixel below, a vertical one one pixel to the right.
  const double nx = std::abs(y2 - y1) / length, ny = std::abs(x2 - x1) / length;
  cairo_set_line_width(cr, 1);
  const auto stroke = [&](double offset, UiColour colour, double alpha) {
    setSource(cr, colour, alpha);
    cairo_move_to(cr, x1 + nx * offset, y1 + ny * offset);
    cairo_line_to(cr, x2 + nx * offset, y2 + ny * offset);
    cairo_stroke(cr);
  };
  stroke(0, palette::kEdgeShadow, 0.85);
  stroke(1, palette::kEdgeLight, 0.3);
}

void rivet(cairo_t* cr, double x, double y, double radius) {
  cairo_arc(cr, x, y, radius + 0.8, 0, kTurn);
  setSource(cr, palette::kEdgeShadow, 0.8);
  cairo_fill(cr);
  cairo_set_source(cr, radialGradient(x - radius * 0.35, y - radius * 0.35, 0, x, y, radius,
                                      {{0, palette::kEdgeLight}, {1, palette::kMetalBottom}})
                           .get());
  cairo_arc(cr, x, y, radius, 0, kTurn);
  cairo_fill(cr);
}

void vent(cairo_t* cr, Box box, int count, double slant) {
  // Pitch fits the slits and the lean into w; for example w 40, slant 4 and count 6 give pitch 6
  // and slit 3.3, so the last slit's top ends at box.x + 37.3.
  const double pitch = (box.w - slant) / count;
  const double slit = pitch * 0.55;
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < count; ++i) {
    const double x = box.x + i * pitch;
    cairo_move_to(cr, x, box.bottom());
    cairo_line_to(cr, x + slant, box.y);
    cairo_line_to(cr, x + slant + slit, box.y);
    cairo_line_to(cr, x + slit, box.bottom());
    cairo_close_path(cr);
    setSource(cr, palette::kEdgeShadow, 0.95);
    cairo_fill(cr);
    setSource(cr, palette::kEdgeLight, 0.35);
    cairo_move_to(cr, x + slit + 0.5, box.bottom());
    cairo_line_to(cr, x + slant + slit + 0.5, box.y);
    cairo_stroke(cr);
  }
}

void lamp(cairo_t* cr, double x, double y, double radius, UiColour colour) {
  cairo_arc(cr, x, y, radius + 1, 0, kTurn);
  setSource(cr, palette::kEdgeShadow);
  cairo_fill(cr);
  cairo_save(cr);
  // The halo is added inside save/restore so the ADD operator does not stay on cr; the bulb filled
  // afterwards covers its centre.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source(
      cr, radialGradient(x, y, radius, x, y, radius * 3.5, {{0, colour, 0.45}, {1, colour, 0}}).get());
  cairo_arc(cr, x, y, radius * 3.5, 0, kTurn);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_source(cr, radialGradient(x - radius * 0.3, y - radius * 0.3, 0, x, y, radius,
                                      {{0, colour.mixed(kUiWhite, 0.7)}, {1, colour}})
                           .get());
  cairo_arc(cr, x, y, radius, 0, kTurn);
  cairo_fill(cr);
}

}  // namespace vx::art
