#pragma once
// Distances to outlines and lines, for painting shapes pixel by pixel with
// soft edges and bevels.
#include <span>

#include "art/menu_metalwork.h"

namespace vx::art {

// Distance from p to the closed outline's edge: positive inside, negative
// outside (even-odd rule, so holes are outside).
double signedDistance(std::span<const Point2> outline, Point2 p);

// Distance from p to the nearest point of an open line.
double lineDistance(std::span<const Point2> line, Point2 p);

}  // namespace vx::art
