/*
 * Implements the polygon helpers for the exotic hulls. They cover moved, scaled, rotated and
 * mirrored copies, generated curves (ellipse, closed Catmull-Rom loop, tapered quadratic limb),
 * and edge treatments that resample every edge into steps. They also include point-count adjusters
 * for the wireframe and conversion to art contours. Polygons are treated as closed, so edge walks
 * wrap from the last point back to the first. sized applies one factor to a whole length-1
 * HullShape: outlines, details, mount lines and engines, densifying only the outlines.
 */
#include "assetgen/ships/hulls_exotic_geometry.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"

namespace vx::assetgen::ships::exotic {

namespace {

Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  // A uniform Catmull-Rom segment. At t = 0 it returns p1, and at t = 1 it returns p2.
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5;
}

// +1 when the points run clockwise on screen (y down), -1 otherwise.
double winding(const Poly& poly) {
  double area = 0;
  // Shoelace sum with j trailing i. For (0,0), (1,0), (1,1), (0,1) the sum is 2, so the result is
  // +1, clockwise with y down. A zero area counts as -1.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    area += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
  return area > 0 ? 1 : -1;
}

// Walks every edge in steps about `spacing` long, giving each step's start
// and the inward normal of its edge.
template <class Visit>
void walkEdges(const Poly& poly, double spacing, Visit visit) {
  const double turn = winding(poly);
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0) continue;
    // Rotates the edge a quarter turn and flips it by the winding. On the clockwise unit square,
    // the edge (0,0)→(1,0) gets (0,1), which points into the square.
    const Vec2 inward = Vec2{-(b.y - a.y), b.x - a.x} * (turn / length);
    // For example, an edge 10 long with spacing 3 takes 3 steps of 3.33. Any non-zero edge takes
    // at least one step.
    const int steps = std::max(1, int(std::lround(length / spacing)));
    for (int step = 0; step < steps; ++step)
      visit(a + (b - a) * (double(step) / steps), (b - a) * (1.0 / steps), inward);
  }
}

MountLine scaledLine(MountLine line, double k) { return {line.from * k, line.to * k}; }

}  // namespace

Vec2 polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

Poly mirrored(std::initializer_list<Vec2> starboard) {
  Poly poly(starboard);
  // Walks the starboard edge back from stern to bow, skipping keel points so bow and stern appear
  // once. For example, {(0.5,0), (0,0.1), (-0.5,0)} gains only (0,-0.1).
  for (auto it = std::rbegin(starboard); it != std::rend(starboard); ++it)
    if (it->y != 0) poly.push_back(port(*it));
  return poly;
}

Poly scaled(Poly poly, double k) {
  for (Vec2& p : poly) p = p * k;
  return poly;
}

Poly moved(Poly poly, Vec2 by) {
  for (Vec2& p : poly) p = p + by;
  return poly;
}

Poly rotated(Poly poly, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (Vec2& p : poly) p = {c * p.x - s * p.y, s * p.x + c * p.y};
  return poly;
}

Poly flipped(Poly poly) {
  for (Vec2& p : poly) p = port(p);
  // A mirror reverses the winding, so reversing the order restores it. winding and the inward
  // normals then give the same results as for the original.
  std::reverse(poly.begin(), poly.end());
  return poly;
}

Poly ellipse(Vec2 centre, double rx, double ry, int points, double startAngle) {
  Poly poly;
  for (int i = 0; i < points; ++i) {
    const double a = startAngle + kTurn * i / points;
    poly.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return poly;
}

Poly smoothed(const Poly& controls, int perSpan) {
  const std::size_t n = controls.size();
  Poly curve;
  for (std::size_t i = 0; i < n; ++i)
    for (int step = 0; step < perSpan; ++step)
      curve.push_back(catmullRom(controls[(i + n - 1) % n], controls[i], controls[(i + 1) % n], controls[(i + 2) % n],
                                 double(step) / perSpan));
  return curve;
}

Poly tapered(Vec2 from, Vec2 bend, Vec2 to, double width, int points) {
  Poly left, right;
  for (int i = 0; i <= points; ++i) {
    const double t = double(i) / points;
    // The quadratic Bezier point and its derivative. The half-width falls linearly from width/2 at
    // `from` to zero at `to`.
    const Vec2 at = from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t);
    const Vec2 along = (bend - from) * (2 * (1 - t)) + (to - bend) * (2 * t);
    const double norm = std::hypot(along.x, along.y);
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5 * (1 - t) / norm);
    left.push_back(at + side);
    right.push_back(at - side);
  }
  // At t = 1 the side offset is zero, so both sides end on the same tip. Skipping right's last
  // entry avoids repeating it, for 2·points + 1 points in all.
  left.insert(left.end(), right.rbegin() + 1, right.rend());
  return left;
}

Poly scalloped(const Poly& poly, double spacing, double depth) {
  Poly out;
  walkEdges(poly, spacing, [&](Vec2 start, Vec2 step, Vec2 inward) {
    out.push_back(start);
    // Each step adds its start point and a midpoint pushed inward by `depth`, roughly doubling the
    // point count.
    out.push_back(start + step * 0.5 + inward * depth);
  });
  return out;
}

Poly roughened(const Poly& poly, double spacing, double amplitude, std::uint32_t seed) {
  Poly out;
  walkEdges(poly, spacing, [&](Vec2 start, Vec2, Vec2 inward) {
    // The noise is shifted so that 0.5 leaves a point on the edge. Higher values push the point
    // inward and lower values push it outward.
    const double n = art::fractalNoise(start.x / spacing, start.y / spacing, seed, 2) * 2 - 1;
    out.push_back(start + inward * (n * amplitude));
  });
  return out;
}

Poly thinned(const Poly& dense, int maxPoints) {
  // Ceiling division. A 300-point curve with a limit of 48 gives stride 7 and keeps 43 points, so
  // the result can fall short of maxPoints.
  const std::size_t stride = (dense.size() + std::size_t(maxPoints) - 1) / std::size_t(maxPoints);
  Poly poly;
  for (std::size_t i = 0; i < dense.size(); i += stride) poly.push_back(dense[i]);
  return poly;
}

art::Contour contour(const Poly& poly) {
  art::Contour out;
  out.reserve(poly.size());
  for (const Vec2& p : poly) out.push_back({p.x, p.y});
  return out;
}

std::vector<art::Contour> contours(std::initializer_list<Poly> polys) {
  std::vector<art::Contour> out;
  for (const Poly& poly : polys) out.push_back(contour(poly));
  return out;
}

MountLine pointAt(Vec2 p) { return {p, p}; }
MountLine between(Vec2 from, Vec2 to) { return {from, to}; }

void bothSides(std::vector<MountLine>& lines, MountLine starboard) {
  lines.push_back(starboard);
  lines.push_back({port(starboard.from), port(starboard.to)});
}

Poly densified(Poly poly, std::size_t minPoints) {
  // Repeatedly halves the current longest edge, including the closing edge. On a tie, the first
  // longest edge wins.
  while (poly.size() < minPoints) {
    std::size_t longest = 0;
    double longestLength = -1;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Vec2 d = poly[(i + 1) % poly.size()] - poly[i];
      if (std::hypot(d.x, d.y) > longestLength) longest = i, longestLength = std::hypot(d.x, d.y);
    }
    const Vec2 middle = (poly[longest] + poly[(longest + 1) % poly.size()]) * 0.5;
    poly.insert(poly.begin() + std::ptrdiff_t(longest) + 1, middle);
  }
  return poly;
}

HullShape sized(HullShape unit, int length, double aspect) {
  const double k = length;
  unit.width = length;
  // Rounded, so a 150 px hull with aspect 0.64 is 96 px tall.
  unit.height = int(std::lround(length * aspect));
  // Only outlines are densified. Details, mount lines and engines are just scaled.
  for (Poly& poly : unit.outline) poly = densified(scaled(std::move(poly), k), kMinOutlinePoints);
  for (Poly& poly : unit.details) poly = scaled(std::move(poly), k);
  for (auto* facings : {&unit.tubeLines, &unit.cannonLines})
    for (auto& lines : *facings)
      for (MountLine& line : lines) line = scaledLine(line, k);
  for (MountLine& line : unit.beamLines) line = scaledLine(line, k);
  for (Vec2& engine : unit.engines) engine = engine * k;
  return unit;
}

}  // namespace vx::assetgen::ships::exotic
