/*
 * Holds the blueprint helpers, which mirror, rotate and build shapes in length units, and shapeOf,
 * which scales a finished blueprint to a sprite. Designs stack the builders' polylines into a
 * Blueprint's elements and mount lines. shapeOf then multiplies every point by the length. It
 * keeps Outline plates as silhouettes, closes Detail plates into structure lines, and carries over
 * the mount lines and engine points.
 */
#include "assetgen/ships/hulls_concord_blueprint.h"

#include <cmath>
#include <numbers>

namespace vx::assetgen::ships::concord {

// The plate is added before its mirror, so both take their place in the paint order at this point.
void Blueprint::addPair(const Plate& plate) {
  add(plate);
  Plate mirror = plate;
  mirror.points = flipped(plate.points);
  add(std::move(mirror));
}

void Blueprint::tubes(Facing facing, std::initializer_list<MountLine> lines) {
  tubeLines[facing].insert(tubeLines[facing].end(), lines);
}

void Blueprint::cannons(Facing facing, std::initializer_list<MountLine> lines) {
  cannonLines[facing].insert(cannonLines[facing].end(), lines);
}

void Blueprint::beams(std::initializer_list<MountLine> lines) { beamLines.insert(beamLines.end(), lines); }

void Blueprint::beamPair(MountLine line) { beams({line, flipped(line)}); }

void Blueprint::sideTubes(MountLine starboard) {
  tubes(kStarboard, {starboard});
  tubes(kPort, {flipped(starboard)});
}

void Blueprint::sideCannons(MountLine starboard) {
  cannons(kStarboard, {starboard});
  cannons(kPort, {flipped(starboard)});
}

// Mirroring across the keel only negates y, so the starboard point (0.2, 0.1) becomes (0.2, -0.1).
Vec2 flipped(Vec2 p) { return {p.x, -p.y}; }

Polyline flipped(const Polyline& points) {
  Polyline mirror;
  mirror.reserve(points.size());
  for (const Vec2& p : points) mirror.push_back(flipped(p));
  return mirror;
}

MountLine flipped(const MountLine& line) { return {flipped(line.from), flipped(line.to)}; }

Polyline mirrored(const Polyline& starboardHalf) {
  Polyline whole = starboardHalf;
  // Walks the half backwards, so the outline runs on from the stern round the port side. For
  // example, {(0.5,0),(0,0.2),(-0.5,0.1),(-0.5,0)} gains (-0.5,-0.1) and (0,-0.2).
  for (auto p = starboardHalf.rbegin(); p != starboardHalf.rend(); ++p)
    if (p->y != 0) whole.push_back(flipped(*p));  // points on the keel are shared
  return whole;
}

Polyline ellipse(Vec2 centre, double rx, double ry, int points) {
  Polyline ring;
  for (int i = 0; i < points; ++i) {
    // Points are spaced evenly by angle, starting at +x, and the first point is not repeated at
    // the end.
    const double angle = 2 * std::numbers::pi * i / points;
    ring.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
  }
  return ring;
}

Polyline box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Polyline capsule(double xFore, double xAft, double y, double radius) {
  constexpr int kArcPoints = 6;
  Polyline outline;
  for (int i = 0; i <= kArcPoints; ++i) {  // the fore end, from port round to starboard
    const double angle = std::numbers::pi * (i / double(kArcPoints) - 0.5);
    // The fore arc is centred one radius behind xFore, so its tip reaches exactly xFore. The aft
    // arc does the same at xAft. Together they give 14 points, running port to starboard round the
    // fore end and back to port round the aft end.
    outline.push_back({xFore - radius + radius * std::cos(angle), y + radius * std::sin(angle)});
  }
  for (int i = 0; i <= kArcPoints; ++i) {
    const double angle = std::numbers::pi * (i / double(kArcPoints) + 0.5);
    outline.push_back({xAft + radius + radius * std::cos(angle), y + radius * std::sin(angle)});
  }
  return outline;
}

Polyline translated(const Polyline& points, Vec2 by) {
  Polyline moved;
  for (const Vec2& p : points) moved.push_back({p.x + by.x, p.y + by.y});
  return moved;
}

Polyline closedLoop(Polyline points) {
  // Empty input stays empty, and otherwise the first point is repeated at the end.
  if (!points.empty()) points.push_back(points.front());
  return points;
}

Vec2 rotated(Vec2 p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // With y growing downward, a quarter turn takes (1,0) to (0,1), which turns the bow to
  // starboard.
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Polyline rotated(const Polyline& points, double angle) {
  Polyline turned;
  for (const Vec2& p : points) turned.push_back(rotated(p, angle));
  return turned;
}

MountLine rotated(const MountLine& line, double angle) {
  return {rotated(line.from, angle), rotated(line.to, angle)};
}

Polyline annulus(double outer, double inner, int points) {
  Polyline ring;
  // Each ring includes angle 0 at both its start and end, so the outline has 2*(points+1) points
  // and crosses the cut at the bow twice.
  for (int i = 0; i <= points; ++i) ring.push_back(rotated(Vec2{outer, 0}, 2 * std::numbers::pi * i / points));
  for (int i = points; i >= 0; --i) ring.push_back(rotated(Vec2{inner, 0}, 2 * std::numbers::pi * i / points));
  return ring;
}

// A zero-length line, which marks a single place.
MountLine at(Vec2 p) { return {p, p}; }

HullShape shapeOf(const Blueprint& blueprint, int length) {
  // Both axes scale by the length, because blueprint coordinates are fractions of the length.
  // aspect only sets the sprite height.
  const auto scaled = [length](Vec2 p) { return Vec2{p.x * length, p.y * length}; };
  const auto scaledLine = [&](const Polyline& line) {
    Polyline out;
    for (const Vec2& p : line) out.push_back(scaled(p));
    return out;
  };
  const auto scaledMounts = [&](const std::vector<MountLine>& lines) {
    std::vector<MountLine> out;
    for (const MountLine& line : lines) out.push_back({scaled(line.from), scaled(line.to)});
    return out;
  };
  HullShape shape;
  shape.width = length;
  // For a length of 64 and an aspect of 0.5 the height is 32, and it never drops below 1.
  shape.height = std::max(1, int(std::lround(length * blueprint.aspect)));
  for (const Element& element : blueprint.elements) {
    const auto* plate = std::get_if<Plate>(&element);
    // Only plates reach the wireframe. Stripes, seams, lamps and other elements are paint only.
    if (!plate || plate->trace == Trace::None) continue;
    if (plate->trace == Trace::Outline) {
      shape.outline.push_back(scaledLine(plate->points));
    } else {
      // Detail plates are closed back to their first point to form structure lines. Outline plates
      // are kept as given.
      shape.details.push_back(scaledLine(closedLoop(plate->points)));
    }
  }
  for (int facing = 0; facing < 4; ++facing) {
    shape.tubeLines[facing] = scaledMounts(blueprint.tubeLines[facing]);
    shape.cannonLines[facing] = scaledMounts(blueprint.cannonLines[facing]);
  }
  shape.beamLines = scaledMounts(blueprint.beamLines);
  for (int i = 0; i < 3; ++i) shape.engines[i] = scaled(blueprint.engines[i]);
  return shape;
}

}  // namespace vx::assetgen::ships::concord
