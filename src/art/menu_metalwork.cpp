/*
 * Draws metalwork in cairo: faceted shapes lit by how each facet faces a fixed top-left light,
 * star outlines to feed them, polygon paths, polished gradient fills and additive halos.
 * fillPolished fills whatever path is current.
 */
#include "art/menu_metalwork.h"

#include <cmath>
#include <numbers>

namespace vx::art {

namespace {

// Towards the light, on the screen (y down): up and to the left.
constexpr Point2 kLight{-0.6, -0.8};

}  // namespace

void paintFaceted(cairo_t* cr, Point2 centre, std::span<const Point2> outline, const Metal& metal) {
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Point2 a = outline[i], b = outline[(i + 1) % count];
    // A facet slopes down towards its outer edge, so it faces the edge's outward normal.
    double nx = b.y - a.y, ny = a.x - b.x;
    const double length = std::hypot(nx, ny);
    // Repeated consecutive points make a zero-length edge with no direction, so that facet is
    // skipped.
    if (length == 0) continue;
    nx /= length;
    ny /= length;
    const double midX = (a.x + b.x) / 2 - centre.x, midY = (a.y + b.y) / 2 - centre.y;
    if (nx * midX + ny * midY < 0) {
      nx = -nx;
      ny = -ny;
    }
    // kLight has length one, so lit stays in 0..1: a top edge with normal (0, -1) gets 0.5 + 0.5 *
    // 0.8 = 0.9.
    const double lit = 0.5 + 0.5 * (nx * kLight.x + ny * kLight.y);
    cairo_move_to(cr, centre.x, centre.y);
    cairo_line_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
    setSource(cr, metal.dark.mixed(metal.light, lit));
    // A hairline of the same colour closes the seams antialiasing leaves between facets.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
}

std::vector<Point2> starOutline(Point2 centre, int points, double outer, double inner, double turn) {
  std::vector<Point2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    // Vertices step pi / points apart, alternating tip and valley, starting straight up in y-down
    // space where a growing angle turns clockwise; five points give ten vertices 36 degrees apart.
    const double angle = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double radius = i % 2 == 0 ? outer : inner;
    outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return outline;
}

void polygonPath(cairo_t* cr, std::span<const Point2> points) {
  // A new sub-path makes the first line_to act as a move, so the polygon is not joined to the
  // existing path.
  cairo_new_sub_path(cr);
  for (const Point2& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void fillPolished(cairo_t* cr, const Metal& metal, double top, double bottom) {
  cairo_pattern_t* polish = cairo_pattern_create_linear(0, top, 0, bottom);
  addStop(polish, 0, metal.light);
  addStop(polish, 0.45, metal.dark.mixed(metal.light, 0.45));
  addStop(polish, 0.55, metal.dark);
  addStop(polish, 1, metal.dark.mixed(metal.light, 0.6));
  cairo_set_source(cr, polish);
  cairo_fill(cr);
  cairo_pattern_destroy(polish);
}

void halo(cairo_t* cr, Point2 centre, double radius, UiColour colour, double strength) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_pattern_t* light = cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
  addStop(light, 0, colour, strength);
  addStop(light, 0.5, colour, strength * 0.35);
  addStop(light, 1, colour, 0);
  cairo_set_source(cr, light);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
}

}  // namespace vx::art
