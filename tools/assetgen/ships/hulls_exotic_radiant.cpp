// Ships of light and gold: the Endgame Wayfarer with its Vanguard, and the
// sun-forged ship.
#include <cmath>

#include "art/noise.h"
#include "assetgen/ships/hulls_exotic_fittings.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"

namespace vx::assetgen::ships::exotic {

namespace {

using art::Rgb;
using art::rgb8;

constexpr Rgb kPearl = rgb8(228, 226, 216), kGold = rgb8(226, 170, 70), kWhiteBlue = rgb8(150, 200, 255);
constexpr Rgb kPearlFloor = rgb8(30, 26, 20);
// Two shared finishes: enamel for the pearl and white plating, and gilt for arms, crest, collar
// and vanes.
constexpr art::Finish kEnamel{0.35, 0.55, 24, rgb8(255, 250, 235)};
constexpr art::Finish kGilt{0.3, 0.8, 14, rgb8(255, 220, 140)};

// --- the Wayfarer and its Vanguard: a pearl lance flanked by two hulls on gilt arms

struct Trimaran {
  // Passed to sized() as the design's aspect.
  double aspect;
  double hullHalf;  // the central hull's half-width
  double podY;      // where the outboard hulls run
  double podFront;  // their bows
  double podHalf;   // their half-width
};
// The Wayfarer has a slimmer lance (0.07) and pods set further out (0.21) and further forward
// (0.16). The Vanguard has a wider lance (0.085) and closer, stubbier, wider pods.
constexpr Trimaran kWayfarer{0.58, 0.07, 0.21, 0.16, 0.034};
constexpr Trimaran kVanguard{0.52, 0.085, 0.17, 0.1, 0.045};

// The central lance runs from the bow at 0.49 and is widest (hullHalf) at -0.15. It is mirrored,
// then smoothed.
Poly centralHull(const Trimaran& t) {
  const double w = t.hullHalf;
  return smoothed(
      mirrored(
          {{0.49, 0}, {0.38, w * 0.45}, {0.15, w * 0.85}, {-0.15, w}, {-0.36, w * 0.85}, {-0.46, w * 0.5}, {-0.47, 0}}),
      4);
}
// A closed hull centred on y = podY, listed in full rather than mirrored because it lies off the
// axis. It reaches full width 0.12 behind its bow and ends in a narrowed stern at -0.45.
Poly outboardHull(const Trimaran& t) {
  const double y = t.podY, w = t.podHalf;
  return {{t.podFront, y}, {t.podFront - 0.12, y + w}, {-0.38, y + w}, {-0.45, y + w * 0.6}, {-0.45, y - w * 0.6},
          {-0.38, y - w},  {t.podFront - 0.12, y - w}};
}
// A four-point strut from the lance flank (0.7 of hullHalf) out to the pod line and back, sweeping
// aft as it returns. Its flipped copy serves the other side.
Poly giltArm(const Trimaran& t) {
  return {{0.1, t.hullHalf * 0.7}, {0.02, t.podY}, {-0.08, t.podY}, {-0.16, t.hullHalf * 0.8}};
}

// A gilt diamond on the spine, set with a light.
Poly crest(const Trimaran& t) { return mirrored({{0.14, 0}, {0, t.hullHalf * 0.75}, {-0.2, 0}}); }

// The lance and pods are thinned, while the arms and crest enter the outline with their raw
// points.
HullShape trimaranShape(const Trimaran& t, int length) {
  HullShape s;
  s.outline = {thinned(centralHull(t), 30),
               thinned(outboardHull(t), 24),
               thinned(flipped(outboardHull(t)), 24),
               giltArm(t),
               flipped(giltArm(t)),
               crest(t)};
  // The details are the spine plus a keel line down each pod.
  s.details = {{{0.46, 0}, {-0.45, 0}},
               {{t.podFront - 0.02, t.podY}, {-0.43, t.podY}},
               {{t.podFront - 0.02, -t.podY}, {-0.43, -t.podY}}};
  // Four fore tubes: a pair near the lance bow and one at each pod bow, 0.03 behind podFront.
  s.tubeLines[kFore] = {pointAt({0.4, t.hullHalf * 0.3}), pointAt({0.4, -t.hullHalf * 0.3}),
                        pointAt({t.podFront - 0.03, t.podY}), pointAt({t.podFront - 0.03, -t.podY})};
  s.tubeLines[kAft] = {pointAt({-0.42, t.hullHalf * 0.5}), pointAt({-0.42, -t.hullHalf * 0.5})};
  s.cannonLines[kFore] = {pointAt({0.28, t.hullHalf * 0.6}), pointAt({0.28, -t.hullHalf * 0.6})};
  // Each broadside has one cannon on the pod's outer flank, 0.6 of podHalf out from its keel. For
  // the Wayfarer that is y = 0.21 + 0.0204 = 0.2304.
  s.cannonLines[kStarboard] = {pointAt({-0.16, t.podY + t.podHalf * 0.6})};
  s.cannonLines[kPort] = {pointAt({-0.16, -t.podY - t.podHalf * 0.6})};
  // Beams run along both lance flanks and along each pod's outer side.
  bothSides(s.beamLines, between({0.3, t.hullHalf * 0.7}, {-0.38, t.hullHalf * 0.8}));
  bothSides(s.beamLines, between({t.podFront - 0.12, t.podY + t.podHalf * 0.7}, {-0.38, t.podY + t.podHalf * 0.7}));
  // Engines sit at the lance stern and at both pod sterns.
  s.engines = {Vec2{-0.47, 0}, Vec2{-0.45, t.podY}, Vec2{-0.45, -t.podY}};
  return sized(std::move(s), length, t.aspect);
}

// Pearl plating with a gold keel stripe, a gilt prow from `giltFrom` on and
// lines of blue-white ports.
art::Texture pearlHull(double k, double stripeHalf, double giltFrom) {
  // stripeHalf is in pixels, because it is compared with |p.y| directly, while giltFrom is in unit
  // coordinates and is multiplied by k. Both terms fade over ±0.6 px, and the larger one wins, so
  // gold covers both the keel stripe and the whole prow ahead of giltFrom.
  return [k, stripeHalf, giltFrom](art::Point2 p, double depth) {
    const double stripe = std::max(art::smoothstep(stripeHalf + 0.6, stripeHalf - 0.6, std::abs(p.y)),
                                   art::smoothstep(giltFrom * k - 0.6, giltFrom * k + 0.6, p.x));
    // Plating seams: |cos(21·x/k)| raised to the 60th power is near 1 only in thin bands every
    // π/21 ≈ 0.15 of the width. There it darkens the pearl by up to 30%.
    const double seams = std::pow(std::abs(std::cos(p.x / k * 21)), 60);
    // Ports light up only where depth is within about 1.2 px of 0.02k, a band that follows the
    // edge. The sin term to the 10th power breaks that band into dots every π/90 ≈ 0.035 of the
    // width. At k = 200 the band lies 4 px in.
    const double ports =
        art::smoothstep(1.2, 0.3, std::abs(depth - k * 0.02)) * std::pow(std::abs(std::sin(p.x / k * 90)), 10);
    return art::Texel{art::mix(kPearl * (1 - 0.3 * seams), kGold, stripe), kWhiteBlue * (0.6 * ports), 0};
  };
}

void paintTrimaran(const Trimaran& t, art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kPearlFloor);
  // The arms are added first, then the pods, the lance and finally the crest on the spine.
  for (const Poly& arm : {giltArm(t), flipped(giltArm(t))})
    canvas.add({contours({scaled(arm, k)}), {art::Profile::Facet, k, k * 0.3}, art::plain(kGold), kGilt, 0});
  // With stripeHalf 0 the keel term needs |p.y| under 0.6 px, but the pods lie podY·k away from
  // the axis, so only the gilt prow from podFront - 0.1 reaches them. The pod facets are 0.6 of
  // the pod half-width, for example 0.034·200·0.6 ≈ 4 px on a 200-px Wayfarer.
  for (const Poly& pod : {outboardHull(t), flipped(outboardHull(t))})
    canvas.add({contours({scaled(pod, k)}),
                {art::Profile::Facet, t.podHalf * k * 0.6, t.podHalf * k * 0.6},
                pearlHull(k, 0, t.podFront - 0.1),
                kEnamel,
                2});
  // The lance gets a gold keel stripe of half-width 0.9 px and a gilt prow from x 0.36, with
  // facets scaled to its half-width.
  canvas.add({contours({scaled(centralHull(t), k)}),
              {art::Profile::Facet, t.hullHalf * k * 0.55, t.hullHalf * k * 0.5},
              pearlHull(k, 0.9, 0.36),
              kEnamel,
              3});
  canvas.add({contours({scaled(crest(t), k)}), {art::Profile::Facet, k, k * 0.4}, art::plain(kGold), kGilt, 2});
  // The crest's light sits at the origin, inside the diamond that spans x -0.2 to 0.14.
  canvas.glow({0, 0}, k * 0.035, kWhiteBlue);
  paintFittings(canvas, shape, mounts,
                {rgb8(200, 170, 110), kWhiteBlue, kWhiteBlue, fittingSize(shape.width), k / 24 + 2});
  canvas.finishInto(sprite);
}

// --- the sun-forged ship: a lance ending in a caged sun ringed by flare vanes --

constexpr double kSolarAspect = 0.66;
// Centre of the caged sun. The collar, vanes, glows and vane-based mounts are all placed relative
// to it.
constexpr Vec2 kSun{-0.1, 0};
// The sun's radius is smaller than the collar's, so the plasma disk sits inside the gold ring.
constexpr double kSunRadius = 0.1, kCollarRadius = 0.15;
constexpr Rgb kSunGold = rgb8(255, 214, 120), kSunWhite = rgb8(255, 246, 220), kSolarFloor = rgb8(34, 24, 12);
// A flare vane: its heading in degrees and the distance of its tip from kSun.
struct Vane {
  double degrees, reach;
};
// Three vanes swept back between 75 and 150 degrees. Each is also drawn flipped onto the other
// side.
constexpr Vane kVanes[] = {{75, 0.26}, {112, 0.3}, {150, 0.32}};

// The lance runs from the bow at 0.49 back to the sun centre at -0.1.
Poly solarProw() { return mirrored({{0.49, 0}, {0.32, 0.035}, {0.1, 0.06}, {-0.05, 0.07}, {-0.1, 0}}); }
// The first point is the tip at reach, and the others form a small diamond root between 0.5 and
// 0.7 of kCollarRadius, inside the collar. Like a Zerath lobe, the vane is turned first and then
// moved to kSun.
Poly vane(const Vane& v) {
  const double a = v.degrees * kTurn / 360;
  return moved(
      rotated({{v.reach, 0}, {kCollarRadius * 0.7, 0.035}, {kCollarRadius * 0.5, 0}, {kCollarRadius * 0.7, -0.035}}, a),
      kSun);
}
// Relies on the tip being the first point of vane().
Vec2 vaneTip(const Vane& v) { return vane(v)[0]; }
Poly collarRing(double radius) { return ellipse(kSun, radius, radius, 40); }

HullShape solarShape(int length) {
  HullShape s;
  s.outline = {solarProw(), collarRing(kCollarRadius)};
  for (const Vane& v : kVanes) {
    s.outline.push_back(vane(v));
    s.outline.push_back(flipped(vane(v)));
  }
  // The details are the spine, running up to the collar's front edge (kSun.x + kCollarRadius =
  // 0.05), and the sun's own rim.
  s.details = {{{0.46, 0}, {kSun.x + kCollarRadius, 0}}, collarRing(kSunRadius)};
  s.tubeLines[kFore] = {pointAt({0.42, 0}), pointAt({0.35, 0.02}), pointAt({0.35, -0.02})};
  s.tubeLines[kAft] = {pointAt({-0.24, 0.1}), pointAt({-0.24, -0.1})};
  // A single fore cannon line runs along the lance from 0.26 back to 0.06.
  s.cannonLines[kFore] = {between({0.26, 0}, {0.06, 0})};
  // Only the first two vanes carry broadside cannons. Each sits 92% of the way from the sun centre
  // to the tip, since kSun + 0.92·(tip - kSun) equals tip·0.92 + kSun·0.08.
  for (int i : {0, 1}) {
    s.cannonLines[kStarboard].push_back(pointAt(vaneTip(kVanes[i]) * 0.92 + kSun * 0.08));
    s.cannonLines[kPort].push_back(pointAt(port(vaneTip(kVanes[i]) * 0.92 + kSun * 0.08)));
  }
  // Each vane gets a beam from just outside the collar (radius + 0.01 along its heading) to 85% of
  // the way to its tip.
  for (const Vane& v : kVanes)
    bothSides(s.beamLines,
              between(kSun + polar(kCollarRadius + 0.01, v.degrees * kTurn / 360), vaneTip(v) * 0.85 + kSun * 0.15));
  bothSides(s.beamLines, between({0.3, 0.03}, {0.08, 0.055}));
  // Engines sit at -0.3, 0.05 behind the collar's rear edge at -0.25.
  s.engines = {Vec2{-0.3, 0}, Vec2{-0.27, 0.06}, Vec2{-0.27, -0.06}};
  return sized(std::move(s), length, kSolarAspect);
}

void paintSolar(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kSolarFloor);
  // Vane surface: gold mixed toward white by fractal ripple, plus a gold edge glow that fades over
  // the first 2.5 px of depth.
  const art::Texture whiteHot = [](art::Point2 p, double depth) {
    const double edge = art::smoothstep(2.5, 0, depth);
    const double ripple = art::fractalNoise(p.x / 7, p.y / 7, 110, 2);
    return art::Texel{art::mix(kGold, kSunWhite, 0.3 + 0.3 * ripple), kSunGold * (0.35 * edge), 0.5 * ripple};
  };
  for (const Vane& v : kVanes)
    for (const Poly& blade : {vane(v), flipped(vane(v))})
      canvas.add({contours({scaled(blade, k)}), {art::Profile::Facet, k, k * 0.3}, whiteHot, kGilt, 0});
  canvas.add({contours({scaled(solarProw(), k)}),
              {art::Profile::Facet, k, k * 0.25},
              art::plain(kSunWhite * 0.9),
              kEnamel,
              3});
  // The collar is a gilt dome with fixed 4-pixel profile values.
  canvas.add(
      {contours({scaled(collarRing(kCollarRadius), k)}), {art::Profile::Dome, 4, 4}, art::plain(kGold), kGilt, 3});
  // The caged sun: boiling plasma, all light of its own.
  const art::Texture plasma = [](art::Point2 p, double) {
    const double boil = art::fractalNoise(p.x / 4, p.y / 4, 111, 3);
    return art::Texel{{}, art::mix(kSunGold, kSunWhite, boil) * (0.8 + 0.5 * boil), 0};
  };
  // The sun disk uses finish {1, 0, 1, {}} and a texture whose first field is empty. All of its
  // colour therefore comes from the second field: gold mixed toward white by boil and brightened
  // up to 1.3 times at boil 1.
  canvas.add({contours({scaled(collarRing(kSunRadius), k)}), {art::Profile::Dome, 2, 1}, plasma, {1, 0, 1, {}}, 0});
  // An outer gold glow 0.2k wide and a white core 0.08k wide sit over the sun centre.
  canvas.glow({kSun.x * k, 0}, k * 0.2, kSunGold * 0.9);
  canvas.glow({kSun.x * k, 0}, k * 0.08, kSunWhite);
  // A small gold glow marks every vane tip on both sides.
  for (const Vane& v : kVanes)
    for (Vec2 tip : {vaneTip(v), port(vaneTip(v))}) canvas.glow({tip.x * k, tip.y * k}, k * 0.03, kSunGold);
  paintFittings(canvas, shape, mounts, {rgb8(210, 160, 80), kSunGold, kSunGold, fittingSize(shape.width), k / 22});
  canvas.finishInto(sprite);
}

}  // namespace

// The two Trimaran entries bind kWayfarer or kVanguard into the shared builder and painter through
// lambdas, because those functions take the Trimaran as an extra first argument.
std::vector<HullDesign> radiantDesigns() {
  return {{"special.wayfarer", [](int length) { return trimaranShape(kWayfarer, length); },
           [](art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
             paintTrimaran(kWayfarer, sprite, shape, mounts);
           }},
          {"special.wayfarerescort", [](int length) { return trimaranShape(kVanguard, length); },
           [](art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
             paintTrimaran(kVanguard, sprite, shape, mounts);
           }},
          {"special.solar", solarShape, paintSolar}};
}

}  // namespace vx::assetgen::ships::exotic
