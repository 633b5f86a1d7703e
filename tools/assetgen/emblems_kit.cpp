/*
 * Path and paint helpers for the emblem painters, all measured from kCentre. polar and circlePath
 * only give points or add outlines, while strokeWith and fillPolishedRing paint and consume the
 * current path, so each paint needs a freshly laid path.
 */
#include "assetgen/emblems_kit.h"

#include <cmath>

namespace vx::assetgen::emblems {

art::Point2 polar(double radius, double angle) {
  return {kCentre.x + radius * std::cos(angle), kCentre.y + radius * std::sin(angle)};
}

void circlePath(cairo_t* cr, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCentre.x, kCentre.y, radius, 0, kTurn);
}

void strokeWith(cairo_t* cr, art::UiColour colour, double alpha, double width) {
  art::setSource(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fillPolishedRing(cairo_t* cr, const art::Metal& metal, double top, double bottom) {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  art::fillPolished(cr, metal, top, bottom);
  cairo_restore(cr);
}

}  // namespace vx::assetgen::emblems
