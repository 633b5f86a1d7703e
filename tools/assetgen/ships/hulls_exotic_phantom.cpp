// Small strange ships: the Zerath trefoil, the revenant, the star-whisper and
// the cinder fighter.
#include <cmath>

#include "art/fx_noise3.h"
#include "art/noise.h"
#include "assetgen/ships/hulls_exotic_fittings.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"

namespace vx::assetgen::ships::exotic {

namespace {

using art::Rgb;
using art::rgb8;

// --- Zerath destroyer: three blade lobes around a blue energy core ----------

constexpr double kZerathAspect = 0.86;
// Shared centre for the three lobes and the round hub. Lobe outlines, lobe points, mount
// positions, the third engine and both glows are all offset from it.
constexpr Vec2 kHub{-0.06, 0};
constexpr double kHubRadius = 0.12;
constexpr Rgb kZerathSteel = rgb8(62, 74, 100), kZerathBlue = rgb8(70, 150, 255), kZerathFloor = rgb8(12, 16, 28);
// One blade lobe. It holds its heading in degrees from the bow (+x), its length from the hub and
// its half-width, all in the unit coordinates that the painter later multiplies by the sprite
// width.
struct Lobe {
  double degrees, reach, half;
};
// The forward lobe at 0 degrees is longer (0.54) than the two rear lobes at ±128 degrees (0.42).
// The tube and cannon lines below take kLobes[0] as the forward lobe, and the beams and engines
// take kLobes[1] and kLobes[2] as the rear pair.
constexpr Lobe kLobes[] = {{0, 0.54, 0.1}, {128, 0.42, 0.1}, {-128, 0.42, 0.1}};

// Builds one half of the blade, from its tip at (reach, 0) back to its root at (0, 0). It mirrors
// that half, smooths it, turns it by the heading (degrees times kTurn / 360) and only then shifts
// it onto kHub. This is the same turn-then-move order that lobePoint uses, so detail and mount
// points line up with the drawn blade.
Poly lobe(const Lobe& l) {
  return moved(rotated(smoothed(mirrored({{l.reach, 0},
                                          {l.reach * 0.7, l.half * 0.7},
                                          {l.reach * 0.35, l.half},
                                          {0.05, l.half * 0.9},
                                          {0, 0}}),
                                3),
                       l.degrees * kTurn / 360),
               kHub);
}
// Maps a fraction along the lobe's reach and a fraction across its half-width to a point. Example:
// lobePoint(kLobes[0], 0.82, 0.3) is (0.54·0.82, 0.1·0.3) = (0.4428, 0.03); it is unturned at 0
// degrees, and adding the hub gives (0.3828, 0.03).
Vec2 lobePoint(const Lobe& l, double along, double across) {
  return kHub + rotated({{l.reach * along, l.half * across}}, l.degrees * kTurn / 360)[0];
}
// A 24-sided circle around kHub. Its rearmost point, kHub.x - kHubRadius = -0.18, is also used as
// the third engine.
Poly hub() { return ellipse(kHub, kHubRadius, kHubRadius, 24); }

HullShape zerathShape(int length) {
  HullShape s;
  // Each lobe enters the outline thinned to 24 points, and the hub is appended after all three.
  for (const Lobe& l : kLobes) s.outline.push_back(thinned(lobe(l), 24));
  s.outline.push_back(hub());
  // Each lobe gets a detail line down its axis, from 25% to 92% of its reach.
  for (const Lobe& l : kLobes) s.details.push_back({lobePoint(l, 0.25, 0), lobePoint(l, 0.92, 0)});
  // Torpedo tubes sit near the forward lobe's tip, at 82% of its reach and 30% of its half-width
  // on either side. The cannons sit halfway out, at 70% of the half-width.
  s.tubeLines[kFore] = {pointAt(lobePoint(kLobes[0], 0.82, 0.3)), pointAt(lobePoint(kLobes[0], 0.82, -0.3))};
  s.cannonLines[kFore] = {pointAt(lobePoint(kLobes[0], 0.5, 0.7)), pointAt(lobePoint(kLobes[0], 0.5, -0.7))};
  // Beam mounts run along each rear lobe, from 40% to 85% of its reach.
  for (const Lobe& l : {kLobes[1], kLobes[2]})
    s.beamLines.push_back(between(lobePoint(l, 0.4, 0), lobePoint(l, 0.85, 0)));
  // Two engines sit at the ends of the rear lobes and the third at the hub's rear edge.
  s.engines = {lobePoint(kLobes[1], 0.95, 0), lobePoint(kLobes[2], 0.95, 0), kHub + Vec2{-kHubRadius, 0}};
  return sized(std::move(s), length, kZerathAspect);
}

void paintZerath(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  // k turns the unit coordinates of every shape helper into pixels, so lobes, hub, streaks and
  // glows match the outline used for mounts.
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kZerathFloor);
  const art::Finish steel{0.25, 0.6, 20, rgb8(200, 220, 255)};
  // The lobes are added first, as faceted steel plates whose profile values grow with k.
  for (const Lobe& l : kLobes)
    canvas.add(
        {contours({scaled(lobe(l), k)}), {art::Profile::Facet, k, k * 0.35}, art::plain(kZerathSteel), steel, 0});
  // The hub is a dome in brighter steel (1.2 times kZerathSteel). Its profile values are fixed
  // numbers rather than multiples of k.
  canvas.add({contours({scaled(hub(), k)}), {art::Profile::Dome, 4, 4}, art::plain(kZerathSteel * 1.2), steel, 3});
  // Blue energy lines run down each lobe axis from 25% to 90% of its reach, stopping just short of
  // the 92% detail line.
  for (const Lobe& l : kLobes) {
    const Vec2 from = lobePoint(l, 0.25, 0) * k, to = lobePoint(l, 0.9, 0) * k;
    canvas.streak({from.x, from.y}, {to.x, to.y}, 0.7, kZerathBlue * 0.8);
  }
  // Two glows sit on the hub centre: a blue halo 1.3 times the hub radius, then a near-white core
  // at half the radius. The y coordinate is 0 because kHub.y is 0.
  canvas.glow({kHub.x * k, 0}, kHubRadius * k * 1.3, kZerathBlue);
  canvas.glow({kHub.x * k, 0}, kHubRadius * k * 0.5, rgb8(200, 230, 255));
  paintFittings(canvas, shape, mounts,
                {rgb8(90, 100, 130), kZerathBlue, kZerathBlue, fittingSize(shape.width), k / 18});
  canvas.finishInto(sprite);
}

// --- revenant: a narrow hull under a torn shroud, trailing green wisps -------

constexpr double kRevenantAspect = 0.52;
constexpr Rgb kAshen = rgb8(120, 138, 120), kWraith = rgb8(110, 255, 150), kRevenantFloor = rgb8(14, 20, 16);

// A needle hull, widest (0.075) at x 0.05, with a sharp bow at 0.48 and a blunt stern ending at
// -0.46.
Poly revenantHull() {
  return mirrored({{0.48, 0}, {0.3, 0.045}, {0.05, 0.075}, {-0.3, 0.065}, {-0.45, 0.03}, {-0.46, 0}});
}
// One torn sheet above the hull, from (0.16, 0.06) back to a ragged trailing edge. The alternating
// y values form the tears before roughened is applied, and the lower sheet is the flipped() copy.
Poly shroud() {
  return roughened({{0.16, 0.06},
                    {-0.04, 0.19},
                    {-0.1, 0.16},
                    {-0.17, 0.24},
                    {-0.24, 0.18},
                    {-0.32, 0.235},
                    {-0.36, 0.15},
                    {-0.45, 0.17},
                    {-0.38, 0.06}},
                   0.03, 0.01, 120);
}

HullShape revenantShape(int length) {
  HullShape s;
  // The outline is three separate pieces: the hull and one shroud on each side, each shroud
  // thinned to 24 points.
  s.outline = {revenantHull(), thinned(shroud(), 24), thinned(flipped(shroud()), 24)};
  s.details = {{{0.46, 0}, {-0.44, 0}}};
  // Three tubes cluster at the bow and one cannon sits mid-spine. The beams then follow each
  // shroud's underside.
  s.tubeLines[kFore] = {pointAt({0.38, 0}), pointAt({0.3, 0.03}), pointAt({0.3, -0.03})};
  s.cannonLines[kFore] = {pointAt({0.16, 0})};
  bothSides(s.beamLines, between({0.0, 0.1}, {-0.28, 0.15}));
  s.engines = {Vec2{-0.45, 0}, Vec2{-0.42, 0.03}, Vec2{-0.42, -0.03}};
  return sized(std::move(s), length, kRevenantAspect);
}

// The wear value is 3-octave fractal noise over 5-pixel cells. Below 0.68 the plate is kAshen
// shaded by 0.6 + 0.5·wear; from 0.8 up it is fully rotted to kAshen·0.3, with kWraith·0.5 in the
// second field. Example: wear 0.74 gives rot 0.5, a half mix with kWraith·0.25.
art::Texture ashen(std::uint32_t seed) {
  return [seed](art::Point2 p, double) {
    const double wear = art::fractalNoise(p.x / 5, p.y / 5, seed, 3);
    const double rot = art::smoothstep(0.68, 0.8, wear);
    return art::Texel{art::mix(kAshen * (0.6 + 0.5 * wear), kAshen * 0.3, rot), kWraith * (0.5 * rot), 0.8 * wear};
  };
}

void paintRevenant(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kRevenantFloor);
  // Green wisps are drawn before any plate is added. For each side there are two streaks, at y
  // 0.08 and 0.17, running aft from x -0.3 to -0.5 and drifting 0.04 further out. For example, the
  // lower one goes from (-0.3k, -0.08k) to (-0.5k, -0.12k).
  for (double side : {1.0, -1.0})
    for (double y : {0.08, 0.17})
      canvas.streak({-0.3 * k, y * side * k}, {-0.5 * k, (y + 0.04) * side * k}, 0.8, kWraith * 0.35);
  const art::Finish worn{0.35, 0.25, 14, rgb8(220, 255, 230)};
  // Both shroud halves use seed 121 and the hull uses 122, so the hull's wear pattern comes from a
  // different seed.
  for (const Poly& cloak : {shroud(), flipped(shroud())})
    canvas.add({contours({scaled(cloak, k)}), {art::Profile::Dome, 2, 1.5}, ashen(121), worn, 0});
  canvas.add({contours({scaled(revenantHull(), k)}), {art::Profile::Facet, k, k * 0.4}, ashen(122), worn, 2});
  // A small green glow sits mid-ship at x 0.05.
  canvas.glow({0.05 * k, 0}, k * 0.05, kWraith * 0.8);
  paintFittings(canvas, shape, mounts, {rgb8(110, 125, 110), kWraith, kWraith, fittingSize(shape.width), k / 14});
  canvas.finishInto(sprite);
}

// --- star-whisper: a pale luminous dart trailing two long filaments ----------

constexpr double kWhisperAspect = 0.62;
constexpr Rgb kMoonlight = rgb8(215, 232, 250), kWhisperGlow = rgb8(150, 210, 255), kWhisperFloor = rgb8(20, 26, 34);

// A slim dart, widest (0.08) at x -0.08 and tapering to a point at -0.4.
Poly whisperBody() { return mirrored({{0.48, 0}, {0.22, 0.07}, {-0.08, 0.08}, {-0.3, 0.045}, {-0.4, 0}}); }
// One tapered strand from the body's shoulder at (0.08, 0.05) out to y 0.3 and back to (-0.47,
// 0.27). The flipped() copy serves the other side.
Poly filament() { return tapered({0.08, 0.05}, {-0.15, 0.3}, {-0.47, 0.27}, 0.07, 12); }

HullShape whisperShape(int length) {
  HullShape s;
  s.outline = {whisperBody(), thinned(filament(), 24), thinned(flipped(filament()), 24)};
  s.details = {{{0.45, 0}, {-0.38, 0}}};
  s.tubeLines[kFore] = {pointAt({0.38, 0})};
  // The dart carries a single bow tube and no cannons. Its beams lie along the filaments.
  bothSides(s.beamLines, between({-0.02, 0.18}, {-0.3, 0.27}));
  s.engines = {Vec2{-0.4, 0}, Vec2{-0.36, 0.04}, Vec2{-0.36, -0.04}};
  return sized(std::move(s), length, kWhisperAspect);
}

void paintWhisper(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kWhisperFloor);
  const art::Finish pearl{0.55, 0.5, 16, {1, 1, 1}};
  // Every surface is moonlight white. The second field adds glow that fades with depth from the
  // edge: 0.35 at depth 0, about 0.13 at depth 2 (0.35/e) and under 0.01 by depth 8.
  const art::Texture luminous = [](art::Point2, double depth) {
    return art::Texel{kMoonlight, kWhisperGlow * (0.35 * std::exp(-depth / 2)), 0};
  };
  // The filaments are low domes added before the body. All three pieces share one texture and the
  // pearl finish.
  for (const Poly& f : {filament(), flipped(filament())})
    canvas.add({contours({scaled(f, k)}), {art::Profile::Dome, 1.5, 1}, luminous, pearl, 0});
  canvas.add({contours({scaled(whisperBody(), k)}), {art::Profile::Dome, 4, 3}, luminous, pearl, 1.5});
  // A soft blue glow of radius 0.16k lies over the body's middle.
  canvas.glow({0.05 * k, 0}, k * 0.16, kWhisperGlow * 0.6);
  paintFittings(canvas, shape, mounts,
                {rgb8(160, 180, 210), kWhisperGlow, kWhisperGlow, fittingSize(shape.width), k / 10});
  canvas.finishInto(sprite);
}

// --- cinder: an ember-cracked dart with a split tail --------------------------

constexpr double kCinderAspect = 0.62;
constexpr Rgb kCharcoal = rgb8(96, 56, 44), kEmber = rgb8(255, 90, 30), kCinderFloor = rgb8(22, 14, 12);

// The half outline runs from the bow out to a tail tip at (-0.46, 0.29), then cuts forward to
// (-0.3, 0.1) before meeting the axis at -0.4. That notch, once mirrored, splits the tail in two.
Poly cinderHull() { return mirrored({{0.48, 0}, {0.12, 0.12}, {-0.22, 0.29}, {-0.46, 0.29}, {-0.3, 0.1}, {-0.4, 0}}); }

HullShape cinderShape(int length) {
  HullShape s;
  s.outline = {cinderHull()};
  s.details = {{{0.45, 0}, {-0.36, 0}}};
  s.tubeLines[kFore] = {pointAt({0.3, 0})};
  s.cannonLines[kFore] = {pointAt({0.1, 0.1}), pointAt({0.1, -0.1})};
  // Side engines sit just inside the two tail tips, and the third sits at the notch root on the
  // axis.
  s.engines = {Vec2{-0.38, 0}, Vec2{-0.44, 0.24}, Vec2{-0.44, -0.24}};
  return sized(std::move(s), length, kCinderAspect);
}

void paintCinder(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kCinderFloor);
  // Cracks glow only where 2-octave ridged noise over 6-pixel cells rises above 0.78, reaching the
  // full kEmber·0.9 at 0.95. Everywhere else the hull is plain charcoal.
  const art::Texture embers = [](art::Point2 p, double) {
    const double crack = art::smoothstep(0.78, 0.95, art::ridgedNoise3({p.x / 6, p.y / 6, 0.5}, 130, 2));
    return art::Texel{kCharcoal, kEmber * (0.9 * crack), 0};
  };
  canvas.add({contours({scaled(cinderHull(), k)}),
              {art::Profile::Facet, k, k * 0.5},
              embers,
              {0.3, 0.4, 14, rgb8(255, 200, 160)},
              0});
  // Unlike the other designs here, the fitting size and the final value are fixed numbers (1.2 and
  // 4.5) rather than derived from the sprite width.
  paintFittings(canvas, shape, mounts, {rgb8(110, 80, 64), kEmber, kEmber, 1.2, 4.5});
  canvas.finishInto(sprite);
}

}  // namespace

// Pairs each design id with its shape builder and its painter.
std::vector<HullDesign> phantomDesigns() {
  return {{"special.zerath", zerathShape, paintZerath},
          {"special.revenant", revenantShape, paintRevenant},
          {"special.whisper", whisperShape, paintWhisper},
          {"special.cinder", cinderShape, paintCinder}};
}

}  // namespace vx::assetgen::ships::exotic
