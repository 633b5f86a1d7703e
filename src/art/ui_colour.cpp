/*
 * Passes UiColour channels to Cairo as sources and gradient stops, and builds linear and radial
 * gradients whose creation reference goes into a Pattern, which destroys the pattern when
 * released.
 */
#include "art/ui_colour.h"

namespace vx::art {

namespace {

// Stops are added in list order, then the gradient's reference is handed over to the returned
// Pattern.
Pattern withStops(cairo_pattern_t* gradient, std::initializer_list<GradientStop> stops) {
  for (const GradientStop& stop : stops) addStop(gradient, stop.offset, stop.colour, stop.alpha);
  return Pattern(gradient);
}

}  // namespace

void setSource(cairo_t* cr, UiColour colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void addStop(cairo_pattern_t* gradient, double offset, UiColour colour, double alpha) {
  cairo_pattern_add_color_stop_rgba(gradient, offset, colour.r, colour.g, colour.b, alpha);
}

Pattern linearGradient(double x0, double y0, double x1, double y1,
                       std::initializer_list<GradientStop> stops) {
  return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Pattern radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                       std::initializer_list<GradientStop> stops) {
  return withStops(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

}  // namespace vx::art
