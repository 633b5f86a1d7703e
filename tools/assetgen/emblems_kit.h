#pragma once
// Drawing shared by the emblem designs, all about the emblem's centre.
#include <numbers>

#include <cairo.h>

#include "art/menu_metalwork.h"
#include "frontend/menu_layout.h"

namespace vx::assetgen::emblems {

inline constexpr art::Point2 kCentre{menu::kEmblemSize / 2.0, menu::kEmblemSize / 2.0};
inline constexpr double kTurn = 2 * std::numbers::pi;

// The point at `radius` from the centre, `angle` radians clockwise from the right.
art::Point2 polar(double radius, double angle);

// A circle about the centre, added to the current path as its own outline.
void circlePath(cairo_t* cr, double radius);

// Strokes (and consumes) the current path.
void strokeWith(cairo_t* cr, art::UiColour colour, double alpha, double width);

// Fills (and consumes) what lies inside an odd number of the current path's
// outlines with polished metal: a ring when they are an outer and an inner one.
void fillPolishedRing(cairo_t* cr, const art::Metal& metal, double top, double bottom);

}  // namespace vx::assetgen::emblems
