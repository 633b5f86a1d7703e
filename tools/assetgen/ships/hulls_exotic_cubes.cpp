// The Synthex cubes. Their mounts sit on fixed marks of the battle panel, so
// the shapes are laid out from those marks rather than drawn at length 1.
#include <array>

#include "assetgen/ships/hulls_exotic_circuits.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"
#include "assetgen/ships/hulls_exotic_synthex_style.h"

namespace vx::assetgen::ships::exotic {

namespace {

using namespace synthex;

// The panel draws the cube's square 106 pixels wide around this point.
constexpr Vec2 kPanelCentre{301, 85.5};
// The sprite's full length maps onto these panel pixels. cubeShape's scale is therefore panel
// pixels per sprite pixel.
constexpr double kPanelSpan = 106;

// Mount marks in panel pixels, in mount order.
constexpr Vec2 kBeamMarks[] = {{354, 61.5},  {354, 108.5}, {344.5, 138}, {300.5, 138}, {263.5, 138},
                               {248, 108.5}, {248, 61.5},  {263.5, 33},  {300.5, 33},  {344.5, 33}};
// Three tube marks per facing, indexed the same way as HullShape::tubeLines.
constexpr std::array<std::array<Vec2, 3>, 4> kTubeMarks{{{{{358, 45}, {358, 90}, {358, 129}}},
                                                         {{{318, 108}, {304, 108}, {279, 108}}},
                                                         {{{210, 45}, {210, 90}, {210, 129}}},
                                                         {{{318, 37}, {291, 37}, {279, 37}}}}};
constexpr Vec2 kCannonMarks[] = {{350, 80}, {350, 121}};

// A square of half-width `half` (fractions of the side) with rounded-off corners.
Poly cutSquare(double half, double cut) {
  Poly poly;
  // Each corner adds three points: one `cut` short of the corner on one edge, one pulled in
  // diagonally by 0.3 cut, and one `cut` short on the next edge. Each set is turned a quarter turn
  // per corner, giving 12 points in all.
  for (int corner = 0; corner < 4; ++corner)
    for (Vec2 p : {Vec2{half, half - cut}, Vec2{half - cut * 0.3, half - cut * 0.3}, Vec2{half - cut, half}})
      poly.push_back(rotated({p}, corner * kTurn / 4)[0]);
  return poly;
}

// Builds the shape directly in sprite pixels from the panel marks, without using sized. Its
// outline is therefore not densified, but cutSquare's 12 points already exceed kMinOutlinePoints.
HullShape cubeShape(int length) {
  const double scale = kPanelSpan / length;
  // Converts a panel mark to sprite pixels around the sprite centre. With length 212 the scale is
  // 0.5, so a mark 53 panel pixels right of centre lands 106 px out, on the sprite's edge.
  const auto onSprite = [scale](Vec2 mark) { return (mark - kPanelCentre) * (1 / scale); };
  HullShape s;
  s.width = s.height = length;
  s.wireframe = WireframePlacement{scale, kPanelCentre.x, kPanelCentre.y};
  for (Vec2 mark : kBeamMarks) s.beamLines.push_back(pointAt(onSprite(mark)));
  for (int facing = 0; facing < 4; ++facing)
    for (Vec2 mark : kTubeMarks[std::size_t(facing)])
      s.tubeLines[std::size_t(facing)].push_back(pointAt(onSprite(mark)));
  for (Vec2 mark : kCannonMarks) s.cannonLines[kFore].push_back(pointAt(onSprite(mark)));
  const double k = length;
  s.outline = {scaled(cutSquare(0.5, 0.035), k)};
  // All three engines sit at x = -0.47 of the length, just inside the square's aft edge at -0.5.
  s.engines = {Vec2{-0.47 * k, -0.2 * k}, Vec2{-0.47 * k, 0.22 * k}, Vec2{-0.47 * k, -0.02 * k}};
  return s;
}

// --- the Cube: a stepped block crowned by a pyramid -------------------------

constexpr double kFrame = 0.4, kPyramid = 0.26;

HullShape plainCubeShape(int length) {
  HullShape s = cubeShape(length);
  const double k = length;
  // The details are the frame square, the pyramid base, and four lines from each pyramid corner
  // out to the matching frame corner.
  s.details = {scaled(cutSquare(kFrame, 0.02), k), scaled(cutSquare(kPyramid, 0.001), k)};
  for (int corner = 0; corner < 4; ++corner)
    s.details.push_back(scaled(rotated({{kPyramid, kPyramid}, {kFrame, kFrame}}, corner * kTurn / 4), k));
  return s;
}

void paintCube(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kFloor);
  canvas.add(plate(contours({shape.outline[0]}), 5, 0, 30));
  canvas.add(plate(contours({scaled(cutSquare(kFrame, 0.02), k)}), 3, 2.5, 31));
  paintCircuits(
      canvas,
      circuitTraces(contours({scaled(cutSquare(kFrame - 0.02, 0.02), k), scaled(cutSquare(kPyramid + 0.02, 0.01), k)}),
                    k / 38, 40, 32),
      kGlow);
  // A stepped pyramid: each tier's bevel catches the light on two sides.
  std::uint32_t seed = 33;
  // Three tiers at 100%, 62% and 30% of the pyramid's half-width. The seed is incremented before
  // use, so the tiers get 34, 35 and 36.
  for (double tier : {kPyramid, kPyramid * 0.62, kPyramid * 0.3})
    canvas.add(crystal(contours({scaled(cutSquare(tier, 0.001), k)}), 0.8, k * tier * 0.25, 2.5, ++seed));
  canvas.glow({0, 0}, k * 0.06, kGlow);
  paintFittings(canvas, shape, mounts, fittings(shape.width));
  canvas.finishInto(sprite);
}

// --- the Tactical Cube: armoured edges, corner bastions and a cross ----------

constexpr double kArmourInner = 0.34, kArmourOuter = 0.47, kArmourHalf = 0.27;
constexpr double kCrossReach = 0.29, kCrossHalf = 0.1;

Poly armourBar(int side) {
  return rotated({{kArmourOuter, -kArmourHalf},
                  {kArmourOuter, kArmourHalf},
                  {kArmourInner, kArmourHalf - 0.04},
                  {kArmourInner, -kArmourHalf + 0.04}},
                 side * kTurn / 4);
}
// A small cut square centred where the diagonal point (0.4, 0.4) lands after turning to the given
// corner.
Poly bastion(int corner) { return moved(cutSquare(0.085, 0.02), rotated({{0.4, 0.4}}, corner * kTurn / 4)[0]); }
// A 12-point cross. Each arm gives its two tip corners and then the inner corner it shares with
// the next arm, which the loop rotates into place.
Poly cross() {
  Poly poly;
  for (int arm = 0; arm < 4; ++arm)
    for (Vec2 p : {Vec2{kCrossReach, -kCrossHalf}, Vec2{kCrossReach, kCrossHalf}, Vec2{kCrossHalf, kCrossHalf}})
      poly.push_back(rotated({p}, arm * kTurn / 4)[0]);
  return poly;
}

HullShape tacticalCubeShape(int length) {
  HullShape s = cubeShape(length);
  const double k = length;
  for (int i = 0; i < 4; ++i) {
    s.details.push_back(scaled(armourBar(i), k));
    // Repeats the first point so the bar's detail line returns to where it started. The cross
    // below gets the same treatment.
    s.details.back().push_back(s.details.back().front());
  }
  s.details.push_back(scaled(cross(), k));
  s.details.back().push_back(s.details.back().front());
  return s;
}

void paintTacticalCube(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kFloor);
  canvas.add(plate(contours({shape.outline[0]}), 4, 0, 40));
  paintCircuits(canvas,
                circuitTraces(contours({scaled(cutSquare(kArmourInner - 0.02, 0.02), k), scaled(cross(), k * 1.15)}),
                              k / 34, 30, 41),
                kGlow);
  // Each bar and each bastion gets its own seed: 42 to 45 and 46 to 49.
  for (int i = 0; i < 4; ++i) canvas.add(plate(contours({scaled(armourBar(i), k)}), 3, 2.5, 42 + i));
  for (int i = 0; i < 4; ++i) canvas.add(crystal(contours({scaled(bastion(i), k)}), 0.9, kRidged, 3, 46 + i));
  canvas.add(plate(contours({scaled(cross(), k)}), 3, 2.5, 50));
  canvas.add(crystal(contours({scaled(rotated(cutSquare(0.11, 0.001), kTurn / 8), k)}), 0.9, kRidged, 2, 51));
  canvas.glow({0, 0}, k * 0.07, kGlow);
  paintFittings(canvas, shape, mounts, fittings(shape.width));
  canvas.finishInto(sprite);
}

}  // namespace

std::vector<HullDesign> cubeDesigns() {
  return {{"synthex.cube", plainCubeShape, paintCube}, {"synthex.tacticalcube", tacticalCubeShape, paintTacticalCube}};
}

}  // namespace vx::assetgen::ships::exotic
