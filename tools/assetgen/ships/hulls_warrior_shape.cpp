/*
 * Reduces a Blueprint at a given sprite length to HullShape geometry, multiplying every unit
 * coordinate by the length so the results are pixels from the centre. Silhouette parts and girder
 * outlines form the outline. Detail parts are closed and then join the blueprint's open detail
 * polylines. Mount lines are scaled per facing, and three engine points for damage smoke come from
 * smoke vents or from nozzles.
 */
#include <algorithm>
#include <cmath>

#include "assetgen/ships/hulls_warrior_paint.h"

namespace vx::assetgen::ships::warrior {

namespace {

Vec2 scaled(Vec2 p, double length) { return {p.x * length, p.y * length}; }

Path scaled(const Path& path, double length) {
  Path out;
  out.reserve(path.size());
  for (const Vec2& p : path) out.push_back(scaled(p, length));
  return out;
}

std::vector<MountLine> scaled(const std::vector<MountLine>& lines, double length) {
  std::vector<MountLine> out;
  for (const MountLine& line : lines) out.push_back({scaled(line.from, length), scaled(line.to, length)});
  return out;
}

// Damage smoke leaves from three engine mouths: the outer two and the middle
// one, or spread over the span of fewer mouths.
std::array<Vec2, 3> enginePoints(const std::vector<Nozzle>& nozzles, const std::vector<Vec2>& vents) {
  // Three or more vents take precedence and any extras are ignored; one or two vents are ignored
  // in favour of the nozzles.
  if (vents.size() >= 3) return {vents[0], vents[1], vents[2]};
  // With no nozzles and fewer than three vents, the three points are value-initialised and so all
  // lie at the centre.
  if (nozzles.empty()) return {};
  std::vector<Nozzle> sorted = nozzles;
  std::sort(sorted.begin(), sorted.end(), [](const Nozzle& a, const Nozzle& b) { return a.mouth.y < b.mouth.y; });
  const Nozzle &first = sorted.front(), &last = sorted.back(), &middle = sorted[sorted.size() / 2];
  if (sorted.size() >= 3) return {first.mouth, middle.mouth, last.mouth};
  // Two mouths add a point on the keel (y 0) halfway between their x positions.
  if (sorted.size() == 2) return {first.mouth, {(first.mouth.x + last.mouth.x) / 2, 0}, last.mouth};
  const double offset = first.halfSpan * 0.6;
  // A single mouth is spread across ±0.6 of its half-span: a nozzle at (-0.47, 0) with half-span
  // 0.1125 gives y -0.0675, 0 and 0.0675.
  return {Vec2{first.mouth.x, first.mouth.y - offset}, first.mouth, Vec2{first.mouth.x, first.mouth.y + offset}};
}

}  // namespace

HullShape shapeOf(const Blueprint& blueprint, int length) {
  HullShape shape;
  shape.width = length;
  // Height is aspect × length with an 8 px floor: aspect 0.7 at length 64 gives 44.8, rounded to
  // 45.
  shape.height = std::max(8, int(std::lround(blueprint.aspect * length)));
  for (const Part& part : blueprint.parts) {
    if (part.role == Role::Silhouette) shape.outline.push_back(scaled(part.outline, length));
    // Parts whose role is neither Silhouette nor Detail go into neither list.
    if (part.role != Role::Detail) continue;
    Path closed = scaled(part.outline, length);
    closed.push_back(closed.front());
    shape.details.push_back(std::move(closed));
  }
  for (const Girder& girder : blueprint.girders) shape.outline.push_back(scaled(outlineOf(girder), length));
  // Blueprint details are copied without closing them, unlike the Detail parts above.
  for (const Path& detail : blueprint.details) shape.details.push_back(scaled(detail, length));
  for (std::size_t facing = 0; facing < 4; ++facing) {
    shape.tubeLines[facing] = scaled(blueprint.tubeLines[facing], length);
    shape.cannonLines[facing] = scaled(blueprint.cannonLines[facing], length);
  }
  shape.beamLines = scaled(blueprint.beamLines, length);
  // The assignment yields shape.engines itself, so the loop scales the three stored points in
  // place.
  for (Vec2& engine : shape.engines = enginePoints(blueprint.nozzles, blueprint.smokeVents))
    engine = scaled(engine, length);
  return shape;
}

}  // namespace vx::assetgen::ships::warrior
