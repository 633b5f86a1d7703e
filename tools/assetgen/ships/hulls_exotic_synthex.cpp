// The Synthex probe and spindle: single long crystals.
#include "assetgen/ships/hulls_exotic_circuits.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"
#include "assetgen/ships/hulls_exotic_synthex_style.h"

namespace vx::assetgen::ships::exotic {

namespace {

using namespace synthex;

// --- probe: a small double-pointed crystal with a lit core -----------------

constexpr double kProbeAspect = 0.6;

// The points run from the bow tip at x = 0.48 back to the stern at x = −0.44, widest (0.22 off the
// keel) at x = 0.1; paintProbe scales this same polygon, so the outline and the painted relief
// stay matched.
Poly probeHull() { return mirrored({{0.48, 0}, {0.1, 0.22}, {-0.28, 0.17}, {-0.44, 0}}); }
// Both tail fins, joined under the hull.
Poly probeTail() { return mirrored({{-0.2, 0}, {-0.34, 0.27}, {-0.48, 0.28}, {-0.42, 0}}); }

// Builds the unit-coordinate shape, then sized scales it to the requested length at height/length
// 0.6.
HullShape probeShape(int length) {
  HullShape s;
  s.outline = {probeHull(), probeTail()};
  // A keel line plus a cross line through the hull's widest vertices at x = 0.1.
  s.details = {{{0.46, 0}, {-0.42, 0}}, {{0.1, 0.22}, {0.1, -0.22}}};
  s.tubeLines[kFore] = {pointAt({0.4, 0})};
  s.beamLines = {pointAt({0.06, 0.2}), pointAt({0.06, -0.2})};
  s.engines = {Vec2{-0.43, 0}, Vec2{-0.46, 0.22}, Vec2{-0.46, -0.22}};
  return sized(std::move(s), length, kProbeAspect);
}

// k is the sprite width, so every unit coordinate is multiplied by it: at width 100 the keel
// streak runs from x = −30 to 42 and the core glow has radius 16.
void paintProbe(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kFloor);
  // The tail goes in first with seed 3 and no shadow, then the hull with shadow 1.5 and seed 4.
  canvas.add(crystal(contours({scaled(probeTail(), k)}), 0.9, kRidged, 0, 3));
  canvas.add(crystal(contours({scaled(probeHull(), k)}), 0.9, kRidged, 1.5, 4));
  canvas.streak({-0.3 * k, 0}, {0.42 * k, 0}, 0.45, kGlow * 0.5);
  canvas.glow({0, 0}, 0.16 * k, kGlow);
  paintFittings(canvas, shape, mounts, fittings(shape.width));
  canvas.finishInto(sprite);
}

// --- spindle: a long tapered crystal with shards along its flanks ------------

constexpr double kSpindleAspect = 0.36;

// Widest at 0.12 off the keel near mid-length (x = 0.02), narrowing to points at x = 0.49 and
// −0.48.
Poly spindleHull() {
  return mirrored({{0.49, 0}, {0.3, 0.065}, {0.02, 0.12}, {-0.3, 0.1}, {-0.44, 0.055}, {-0.48, 0}});
}
// A thin diamond 0.32 long and 0.08 across, turned by 0.22 and then moved to (along, out).
Poly spindleShard(double along, double out) {
  return moved(rotated(mirrored({{0.16, 0}, {0.0, 0.04}, {-0.16, 0}}), 0.22), {along, out});
}
// These x positions set the cross details in spindleShape and the lit stripes and glow nodes in
// paintSpindle, so a change here moves all three together.
constexpr double kSpindleBands[] = {0.22, 0.02, -0.2};

HullShape spindleShape(int length) {
  HullShape s;
  // Two starboard shards and their flipped copies, with the same (along, out) pairs that
  // paintSpindle draws; both places must change together.
  s.outline = {spindleHull(), spindleShard(-0.1, 0.12), spindleShard(0.16, 0.09), flipped(spindleShard(-0.1, 0.12)),
               flipped(spindleShard(0.16, 0.09))};
  s.details = {{{0.47, 0}, {-0.46, 0}}};
  // Each band becomes a cross line from y = 0.11 to −0.11.
  for (double x : kSpindleBands) s.details.push_back({{x, 0.11}, {x, -0.11}});
  s.tubeLines[kFore] = {pointAt({0.34, 0.04}), pointAt({0.34, -0.04})};
  s.tubeLines[kAft] = {pointAt({-0.38, 0})};
  s.cannonLines[kFore] = {pointAt({0.42, 0})};
  bothSides(s.beamLines, between({0.24, 0.075}, {-0.32, 0.095}));
  s.engines = {Vec2{-0.47, 0}, Vec2{-0.43, 0.05}, Vec2{-0.43, -0.05}};
  return sized(std::move(s), length, kSpindleAspect);
}

void paintSpindle(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kFloor);
  // The counter is pre-incremented, so the four shards get seeds 11 to 14, and the hull uses 20.
  std::uint32_t seed = 10;
  for (double side : {1.0, -1.0})
    for (const Poly& shard : {spindleShard(-0.1, 0.12), spindleShard(0.16, 0.09)})
      canvas.add(crystal(contours({scaled(side > 0 ? shard : flipped(shard), k)}), 0.8, kRidged, 0, ++seed));
  const Poly hull = scaled(spindleHull(), k);
  // The table is 5 px rather than kRidged, so the hull's faces level off into a flat top, while
  // the shards meet in ridges.
  canvas.add(crystal(contours({hull}), 0.9, 5, 2, 20));
  canvas.addLight(
      [&](cairo_t* cr) {
        // With no current point, cairo treats the first cairo_line_to as a move; the clip then
        // keeps every stripe inside the hull.
        for (const Vec2& p : hull) cairo_line_to(cr, p.x, p.y);
        cairo_clip(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, kGlow.r * 0.45, kGlow.g * 0.45, kGlow.b * 0.45);
        for (double x : kSpindleBands) {
          // Each stripe runs from −k to k, which is taller than the hull, so only the clip sets
          // its ends.
          cairo_move_to(cr, x * k, -k);
          cairo_line_to(cr, x * k, k);
        }
        cairo_move_to(cr, -0.44 * k, 0);
        cairo_line_to(cr, 0.4 * k, 0);
        // A single stroke draws the three bands and the keel line, all at 45% of the glow colour.
        cairo_stroke(cr);
      },
      2, 0.6);
  // The node radius is a fixed 2.5 px and does not scale with the sprite.
  for (double x : kSpindleBands) canvas.glow({x * k, 0}, 2.5, kGlow);
  paintFittings(canvas, shape, mounts, fittings(shape.width));
  canvas.finishInto(sprite);
}

}  // namespace

std::vector<HullDesign> synthexDesigns() {
  return {{"synthex.probe", probeShape, paintProbe}, {"synthex.spindle", spindleShape, paintSpindle}};
}

}  // namespace vx::assetgen::ships::exotic
