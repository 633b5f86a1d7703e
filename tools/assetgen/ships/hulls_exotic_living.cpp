// Living ships: the Morvath bioship and the void leviathan, smooth bodies
// shaded as flesh and hide.
#include <cmath>

#include "art/fx_noise3.h"
#include "assetgen/ships/hulls_exotic_fittings.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"

namespace vx::assetgen::ships::exotic {

namespace {

using art::Rgb;
using art::rgb8;

// The cap on body outline points after thinning.
constexpr int kOutlinePoints = 48;

// Thin bright threads where a ridged noise peaks, across a surface.
double veinAt(art::Point2 p, double scale, std::uint32_t seed) {
  // Keeps only the crests of the ridged noise, between 0.9 and 0.995, so the veins stay thin.
  return art::smoothstep(0.9, 0.995, art::ridgedNoise3({p.x / scale, p.y / scale, 0.5}, seed, 3));
}

// --- the Morvath bioship: a ribbed body, two membrane lobes, trailing tendrils

constexpr double kBioAspect = 0.64;
constexpr Rgb kFlesh = rgb8(112, 50, 104), kFleshDeep = rgb8(58, 22, 62), kVein = rgb8(90, 255, 120);
constexpr Rgb kBioFloor = rgb8(22, 12, 24);

Poly bioBody() {
  // Seven starboard points, two of them on the keel, mirror to 12 points. At 6 points per span
  // this becomes a 72-point loop.
  return smoothed(
      mirrored({{0.47, 0}, {0.43, 0.08}, {0.3, 0.15}, {0.12, 0.165}, {-0.08, 0.12}, {-0.26, 0.07}, {-0.37, 0}}), 6);
}
Poly bioLobe() {
  // A closed loop on the starboard side only. The port lobe comes from flipped.
  return smoothed({{0.2, 0.1}, {0.1, 0.24}, {-0.08, 0.31}, {-0.25, 0.3}, {-0.16, 0.21}, {-0.06, 0.1}}, 5);
}
Poly bioTendril(double side, double reach) {
  // `side` picks the flank and `reach` scales the sideways swing. At 0.1 the third tendril runs
  // almost along the keel, from y 0.035 to 0.004. It is 0.045 wide at the root, and its 10
  // segments give 21 points.
  return tapered({-0.3, 0.035 * side}, {-0.4, 0.1 * side * reach}, {-0.49, 0.04 * side * reach}, 0.045, 10);
}
std::vector<Poly> bioTendrils() { return {bioTendril(1, 1), bioTendril(-1, 1), bioTendril(1, 0.1)}; }

HullShape bioshipShape(int length) {
  HullShape s;
  // Thinning the 72-point body with a limit of 48 gives stride 2 and 36 points. Each 21-point
  // tendril with a limit of 12 also gets stride 2 and keeps 11.
  s.outline = {thinned(bioBody(), kOutlinePoints), thinned(bioLobe(), 20), thinned(flipped(bioLobe()), 20)};
  for (const Poly& t : bioTendrils()) s.outline.push_back(thinned(t, 12));
  // Three lines in length units: the spine, and one along each lobe.
  s.details = {{{0.42, 0}, {0.1, 0}, {-0.3, 0}}, {{0.12, 0.12}, {-0.16, 0.24}}, {{0.12, -0.12}, {-0.16, -0.24}}};
  s.tubeLines[kFore] = {pointAt({0.41, 0.05}), pointAt({0.41, -0.05})};
  bothSides(s.beamLines, between({0.2, 0.13}, {-0.12, 0.26}));
  s.beamLines.push_back(between({0.25, 0}, {-0.15, 0}));
  s.engines = {Vec2{-0.34, 0}, Vec2{-0.3, 0.05}, Vec2{-0.3, -0.05}};
  return sized(std::move(s), length, kBioAspect);
}

art::Texture bioFlesh(double k, double ribbing, std::uint32_t seed) {
  return [k, ribbing, seed](art::Point2 p, double depth) {
    const double mottle = art::fractalNoise3({p.x / 10, p.y / 10, 2.5}, seed, 3);
    const double vein = veinAt(p, 12, seed + 1);
    // |cos| raised to the sixth power sharpens each crest into a narrow rib. Ribs repeat every
    // πk/34 px, which is about 13.9 px on a 150 px hull.
    const double ribs = ribbing * std::pow(std::abs(std::cos(p.x / k * 34)), 6);
    // Mottle blends deep flesh into flesh and gains up to 0.25 as depth reaches 8. Veins then pull
    // the colour halfway toward a dimmed vein green.
    const Rgb albedo =
        art::mix(art::mix(kFleshDeep, kFlesh, mottle + 0.25 * art::clamp01(depth / 8)), kVein * 0.5, vein * 0.5);
    return art::Texel{albedo, kVein * (0.45 * vein), 1.2 * vein + ribs};
  };
}

void paintBioship(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kBioFloor);
  const art::Finish wet{0.3, 0.5, 30, rgb8(255, 220, 255)};
  // Tendrils and lobes are added before the body. Tendrils, lobes and body get texture seeds 60,
  // 61 and 62, and only the body is ribbed.
  for (const Poly& tendril : bioTendrils())
    canvas.add({contours({scaled(tendril, k)}), {art::Profile::Dome, 2, 2}, bioFlesh(k, 0, 60), wet, 0});
  for (const Poly& lobe : {bioLobe(), flipped(bioLobe())})
    canvas.add({contours({scaled(lobe, k)}), {art::Profile::Dome, 5, 3}, bioFlesh(k, 0, 61), wet, 0});
  canvas.add(
      {contours({scaled(bioBody(), k)}), {art::Profile::Dome, k * 0.14, k * 0.12}, bioFlesh(k, 1.4, 62), wet, 3});
  // Breathing pits along the spine.
  for (double x : {0.22, 0.06, -0.1}) canvas.glow({x * k, 0}, k * 0.035, kVein * 0.8);
  // Engine glows use k/22 as their radius, which is 6.8 px on a 150 px hull.
  paintFittings(canvas, shape, mounts, {rgb8(120, 70, 110), kVein, kVein, fittingSize(shape.width), k / 22});
  canvas.finishInto(sprite);
}

// --- the void leviathan: a whale of deep blue hide with glowing spots --------

constexpr double kLeviathanAspect = 0.5;
constexpr Rgb kHide = rgb8(36, 58, 118), kHideDeep = rgb8(16, 24, 58), kLure = rgb8(90, 220, 255);
constexpr Rgb kLeviathanFloor = rgb8(12, 16, 34);

Poly leviathanBody() {
  return smoothed(mirrored({{0.48, 0},
                            {0.45, 0.065},
                            {0.35, 0.105},
                            {0.18, 0.118},
                            {-0.02, 0.1},
                            {-0.2, 0.065},
                            {-0.32, 0.035},
                            {-0.39, 0}}),
                  6);
}
Poly leviathanFlukes() {
  // A mirrored tail whose tips reach x -0.49 at y ±0.21.
  return smoothed(mirrored({{-0.33, 0}, {-0.37, 0.06}, {-0.43, 0.16}, {-0.49, 0.21}, {-0.465, 0.1}, {-0.455, 0}}), 4);
}
Poly leviathanFin() {
  return smoothed({{0.22, 0.09}, {0.14, 0.17}, {0.0, 0.235}, {-0.08, 0.245}, {0.0, 0.17}, {0.08, 0.09}}, 5);
}

HullShape leviathanShape(int length) {
  HullShape s;
  // The 14-point mirrored body becomes 84 points when smoothed, and thinning with a limit of 48
  // keeps every second point, 42 in all.
  s.outline = {thinned(leviathanBody(), kOutlinePoints), thinned(leviathanFlukes(), 30), thinned(leviathanFin(), 20),
               thinned(flipped(leviathanFin()), 20)};
  s.details = {{{0.44, 0}, {-0.42, 0}}, {{0.15, 0.11}, {-0.04, 0.22}}, {{0.15, -0.11}, {-0.04, -0.22}}};
  s.tubeLines[kFore] = {pointAt({0.44, 0.04}), pointAt({0.44, -0.04})};
  // Positive y is starboard here, matching port() which negates y.
  s.tubeLines[kStarboard] = {between({0.26, 0.1}, {-0.12, 0.09})};
  s.tubeLines[kPort] = {between({0.26, -0.1}, {-0.12, -0.09})};
  s.tubeLines[kAft] = {pointAt({-0.3, 0.03}), pointAt({-0.3, -0.03})};
  bothSides(s.beamLines, between({0.38, 0.06}, {-0.24, 0.045}));
  bothSides(s.beamLines, between({0.1, 0.15}, {-0.04, 0.215}));
  s.engines = {Vec2{-0.36, 0}, Vec2{-0.33, 0.03}, Vec2{-0.33, -0.03}};
  return sized(std::move(s), length, kLeviathanAspect);
}

art::Texture hide(double k, std::uint32_t seed) {
  return [k, seed](art::Point2 p, double depth) {
    const double mottle = art::fractalNoise3({p.x / 12, p.y / 6, 0.5}, seed, 4);
    // Rows of lights along the flanks, like a deep-sea fish's.
    const double row = std::abs(std::abs(p.y) / k - 0.06);
    // Lights repeat every πk/60 px along x. They fade out at 0.012 from their row and taper off
    // outside x in -0.3..0.36 of the length.
    const double dots = std::pow(std::abs(std::cos(p.x / k * 60)), 8) * art::smoothstep(0.012, 0.0, row) *
                        art::smoothstep(-0.3, -0.2, p.x / k) * art::smoothstep(0.36, 0.3, p.x / k);
    // A ribbed ridge that fades to nothing 5 px either side of the keel.
    const double ridge = std::pow(std::abs(std::cos(p.x / k * 45)), 4) * art::smoothstep(5, 0, std::abs(p.y));
    const Rgb albedo = art::mix(kHideDeep, kHide, mottle * 0.8 + 0.3 * art::smoothstep(3, 0, depth));
    return art::Texel{albedo, kLure * (0.55 * dots), 0.8 * ridge + 0.6 * mottle};
  };
}

void paintLeviathan(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kLeviathanFloor);
  const art::Finish skin{0.3, 0.35, 16, rgb8(190, 220, 255)};
  canvas.add({contours({scaled(leviathanFlukes(), k)}), {art::Profile::Dome, 5, 3}, hide(k, 70), skin, 0});
  for (const Poly& fin : {leviathanFin(), flipped(leviathanFin())})
    canvas.add({contours({scaled(fin, k)}), {art::Profile::Dome, 5, 3}, hide(k, 71), skin, 0});
  canvas.add({contours({scaled(leviathanBody(), k)}), {art::Profile::Dome, k * 0.1, k * 0.09}, hide(k, 72), skin, 3});
  // One lure glow on each side near the bow.
  for (double side : {1.0, -1.0}) canvas.glow({0.37 * k, 0.07 * k * side}, k * 0.02, kLure);
  // Engine glows here use k/24, a little smaller relative to length than the bioship's.
  paintFittings(canvas, shape, mounts, {rgb8(60, 80, 130), kLure, kLure, fittingSize(shape.width), k / 24});
  canvas.finishInto(sprite);
}

}  // namespace

std::vector<HullDesign> livingDesigns() {
  return {{"special.bioship", bioshipShape, paintBioship}, {"special.leviathan", leviathanShape, paintLeviathan}};
}

}  // namespace vx::assetgen::ships::exotic
