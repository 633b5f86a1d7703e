#pragma once
// Metalwork for insignia and emblems: cut shapes whose facets are lit by how
// they face the light (top left), polished fills and soft halos.
#include <span>
#include <vector>

#include <cairo.h>

#include "art/ui_colour.h"

namespace vx::art {

struct Point2 {
  double x = 0, y = 0;
};

struct Metal {
  UiColour light, dark;
};

namespace metals {
constexpr Metal kGold{uiRgb(255, 232, 150), uiRgb(150, 92, 20)};
constexpr Metal kSilver{uiRgb(240, 245, 252), uiRgb(96, 106, 122)};
constexpr Metal kBronze{uiRgb(246, 190, 120), uiRgb(104, 52, 22)};
constexpr Metal kSteel{uiRgb(200, 208, 218), uiRgb(58, 64, 74)};
}  // namespace metals

void polygonPath(cairo_t* cr, std::span<const Point2> points);

// Fills the current path (and consumes it) with polished metal between the
// rows top and bottom: bright above, a dark horizon in the middle, a lighter
// reflection below.
void fillPolished(cairo_t* cr, const Metal& metal, double top, double bottom);

// A soft disc of light fading to black at `radius`, added to what is there.
void halo(cairo_t* cr, Point2 centre, double radius, UiColour colour, double strength);

// Fills the closed outline (points in order around the centre) facet by facet.
void paintFaceted(cairo_t* cr, Point2 centre, std::span<const Point2> outline, const Metal& metal);

// Outline of a star with `points` tips at the outer radius and valleys at the
// inner radius; the first tip points `turn` radians clockwise from straight up.
std::vector<Point2> starOutline(Point2 centre, int points, double outer, double inner, double turn = 0);

}  // namespace vx::art
