/*
 * Implements the unit-coordinate geometry helpers and the Blueprint builders. Mirroring negates y,
 * reflecting a starboard shape across the keel. Each paired or flank builder pushes the given
 * starboard item and then its mirror, so matching sides sit next to each other in every list.
 * halves instead stores one closed outline built from a starboard half.
 */
#include "assetgen/ships/hulls_warrior_blueprint.h"

#include <cmath>
#include <numbers>

namespace vx::assetgen::ships::warrior {

namespace {

Vec2 mirroredPoint(Vec2 p) { return {p.x, -p.y}; }

template <typename Map>
Path mapped(const Path& path, Map map) {
  Path out;
  out.reserve(path.size());
  for (const Vec2& p : path) out.push_back(map(p));
  return out;
}

MountLine mirroredLine(const MountLine& line) { return {mirroredPoint(line.from), mirroredPoint(line.to)}; }

}  // namespace

Path mirrored(const Path& path) { return mapped(path, mirroredPoint); }

Path translated(const Path& path, Vec2 offset) {
  return mapped(path, [offset](Vec2 p) { return Vec2{p.x + offset.x, p.y + offset.y}; });
}

Path wholeFromHalf(const Path& starboardHalf) {
  Path whole = starboardHalf;
  // Back along the port side; points on the keel are already there.
  for (auto p = starboardHalf.rbegin(); p != starboardHalf.rend(); ++p)
    if (std::abs(p->y) > 1e-9) whole.push_back(mirroredPoint(*p));
  return whole;
}

Path ellipse(Vec2 centre, double radiusX, double radiusY, int points) {
  Path out;
  for (int i = 0; i < points; ++i) {
    // Angles are evenly spaced from 0 and the first point is not repeated: 4 points give 0°, 90°,
    // 180° and 270°; 0 points give an empty path.
    const double a = 2 * std::numbers::pi * i / points;
    out.push_back({centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)});
  }
  return out;
}

Path outlineOf(const Girder& girder) {
  const double dx = girder.to.x - girder.from.x, dy = girder.to.y - girder.from.y;
  // Scales the perpendicular to half the width: from (0,0) to (0.2,0) with width 0.04 gives across
  // = (0,0.02) and corners (0,−0.02), (0.2,−0.02), (0.2,0.02), (0,0.02).
  const double scale = girder.width / 2 / std::hypot(dx, dy);
  const Vec2 across{-dy * scale, dx * scale};
  return {{girder.from.x - across.x, girder.from.y - across.y},
          {girder.to.x - across.x, girder.to.y - across.y},
          {girder.to.x + across.x, girder.to.y + across.y},
          {girder.from.x + across.x, girder.from.y + across.y}};
}

Path box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

void appendCurve(Path& path, Vec2 control1, Vec2 control2, Vec2 to, int points) {
  // The path must already hold a point. Sampling starts at i = 1, so the start is not added again,
  // and the last sample lands exactly on `to`; a, b, c and d are the cubic Bernstein weights.
  const Vec2 from = path.back();
  for (int i = 1; i <= points; ++i) {
    const double t = double(i) / points, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    path.push_back({a * from.x + b * control1.x + c * control2.x + d * to.x,
                    a * from.y + b * control1.y + c * control2.y + d * to.y});
  }
}

Vec2 rotated(Vec2 p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // A positive angle turns +x towards +y.
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Path rotated(const Path& path, double angle) {
  return mapped(path, [angle](Vec2 p) { return rotated(p, angle); });
}

MountLine rotated(const MountLine& line, double angle) { return {rotated(line.from, angle), rotated(line.to, angle)}; }

MountLine line(Vec2 from, Vec2 to) { return {from, to}; }
// A line that starts and ends at the same point.
MountLine spot(Vec2 at) { return {at, at}; }

void Blueprint::halves(Layer layer, const Path& starboardHalf, Role role) {
  parts.push_back({layer, wholeFromHalf(starboardHalf), role});
}

void Blueprint::pair(Layer layer, const Path& starboard, Role role) {
  parts.push_back({layer, starboard, role});
  parts.push_back({layer, mirrored(starboard), role});
}

void Blueprint::part(Layer layer, const Path& outline, Role role) { parts.push_back({layer, outline, role}); }

void Blueprint::pairedSeam(const Path& starboard) {
  seams.push_back(starboard);
  seams.push_back(mirrored(starboard));
}

void Blueprint::pairedMarking(const Path& starboard) {
  markings.push_back(starboard);
  markings.push_back(mirrored(starboard));
}

void Blueprint::pairedGlow(const Path& starboard) {
  glowLines.push_back(starboard);
  glowLines.push_back(mirrored(starboard));
}

void Blueprint::pairedWindows(std::initializer_list<Vec2> starboard) {
  for (const Vec2& p : starboard) {
    windows.push_back(p);
    windows.push_back(mirroredPoint(p));
  }
}

void Blueprint::pairedNozzle(Vec2 starboardMouth, double halfSpan) {
  nozzles.push_back({starboardMouth, halfSpan});
  nozzles.push_back({mirroredPoint(starboardMouth), halfSpan});
}

void Blueprint::pairedGirder(const Girder& starboard) {
  girders.push_back(starboard);
  // The mirrored girder keeps the same width.
  girders.push_back({mirroredPoint(starboard.from), mirroredPoint(starboard.to), starboard.width});
}

// The starboard line goes in the kStarboard slot and its mirror in the kPort slot.
void Blueprint::flankTubes(MountLine starboard) {
  tubeLines[kStarboard].push_back(starboard);
  tubeLines[kPort].push_back(mirroredLine(starboard));
}

void Blueprint::flankCannons(MountLine starboard) {
  cannonLines[kStarboard].push_back(starboard);
  cannonLines[kPort].push_back(mirroredLine(starboard));
}

void Blueprint::pairedBeams(MountLine starboard) {
  // Beams have no sides, so both lines go into the single beamLines list.
  beamLines.push_back(starboard);
  beamLines.push_back(mirroredLine(starboard));
}

}  // namespace vx::assetgen::ships::warrior
