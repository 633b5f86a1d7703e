/*
 * Measures distances from a point to polygon edges for soft-edged painting. A closed outline gives
 * a signed distance, inside decided by the even-odd rule, and an open line an unsigned one; both
 * keep the squared distance to each segment and take a single square root at the end.
 */
#include "art/ship_warrior_polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx::art {

namespace {

// Points past either end measure to that endpoint; a zero-length segment measures to a.
double segmentDistanceSquared(Point2 a, Point2 b, Point2 p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double t =
      lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

}  // namespace

double signedDistance(std::span<const Point2> outline, Point2 p) {
  double nearest = std::numeric_limits<double>::infinity();
  bool inside = false;
  // j starts at the last vertex so the closing edge from last to first is included.
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Point2 a = outline[j], b = outline[i];
    nearest = std::min(nearest, segmentDistanceSquared(a, b, p));
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  const double distance = std::sqrt(nearest);
  return inside ? distance : -distance;
}

double lineDistance(std::span<const Point2> line, Point2 p) {
  // A single point counts as a zero-length segment; an empty line returns infinity.
  if (line.size() == 1) return std::sqrt(segmentDistanceSquared(line[0], line[0], p));
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < line.size(); ++i)
    nearest = std::min(nearest, segmentDistanceSquared(line[i - 1], line[i], p));
  return std::sqrt(nearest);
}

}  // namespace vx::art
