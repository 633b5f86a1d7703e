// Ships that bend time: the Augury in its gold rings, the Tessel crystal in
// its dial, and the half-there phase cruiser.
#include <cmath>

#include "art/noise.h"
#include "art/ui_colour.h"
#include "assetgen/ships/hulls_exotic_fittings.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"

namespace vx::assetgen::ships::exotic {

namespace {

using art::Rgb;
using art::rgb8;

// Every ring edge is a 48-point polygon.
constexpr int kRingPoints = 48;

// A ring in unit coordinates: its band is the space between the outer and inner radii around the
// centre.
struct Ring {
  Vec2 centre;
  double outer, inner;
  Poly edge(double radius) const { return ellipse(centre, radius, radius, kRingPoints, kTurn / 2); }
  // Degrees become a fraction of kTurn, so 90 becomes kTurn/4.
  Vec2 at(double radius, double degrees) const { return centre + polar(radius, degrees * kTurn / 360); }
  // Uses the band's mid radius: for kGreatRing, (0.385 + 0.345)/2 = 0.365.
  Vec2 onBand(double degrees) const { return at((outer + inner) / 2, degrees); }
  // Returns the outer and inner edges, scaled by k, together as one part's contours.
  std::vector<art::Contour> band(double k) const { return contours({scaled(edge(outer), k), scaled(edge(inner), k)}); }
};

// Mounts spaced evenly around a ring, starting half a step past the bow.
void aroundRing(std::vector<MountLine>& lines, const Ring& ring, int count) {
  // Count 12 gives 15°, 45°, … 345°, so none sits exactly on the bow; a count of 0 adds nothing.
  for (int i = 0; i < count; ++i) lines.push_back(pointAt(ring.onBand((i + 0.5) * 360.0 / count)));
}

// --- the Augury: an ivory lance through two crossing gold rings ------------

constexpr double kAuguryAspect = 0.8;
// The great ring spans x −0.485 to 0.285 and the lesser ring spans 0.03 to 0.37, so they overlap
// between 0.03 and 0.285.
constexpr Ring kGreatRing{{-0.1, 0}, 0.385, 0.345}, kLesserRing{{0.2, 0}, 0.17, 0.14};
constexpr Rgb kIvory = rgb8(232, 222, 196), kPaleGold = rgb8(238, 204, 120), kAuguryLight = rgb8(255, 236, 170);
constexpr Rgb kAuguryFloor = rgb8(30, 26, 18);

Poly auguryHull() {
  return smoothed(mirrored({{0.49, 0}, {0.36, 0.028}, {0.1, 0.05}, {-0.2, 0.055}, {-0.4, 0.04}, {-0.47, 0}}), 4);
}

HullShape auguryShape(int length) {
  HullShape s;
  // Five outlines: the lance, then the outer and inner edge of each ring.
  s.outline = {thinned(auguryHull(), 30)};
  for (const Ring& ring : {kGreatRing, kLesserRing})
    for (double r : {ring.outer, ring.inner}) s.outline.push_back(thinned(ring.edge(r), 24));
  s.details = {{{0.46, 0}, {-0.45, 0}}};
  s.tubeLines[kFore] = {pointAt({0.4, 0.015}), pointAt({0.4, -0.015})};
  s.tubeLines[kAft] = {pointAt({-0.41, 0.025}), pointAt({-0.41, -0.025})};
  // Fore cannons sit on the lesser band at ±40°, radius 0.155.
  s.cannonLines[kFore] = {pointAt(kLesserRing.onBand(40)), pointAt(kLesserRing.onBand(-40))};
  s.cannonLines[kStarboard] = {pointAt(kGreatRing.onBand(90))};
  s.cannonLines[kPort] = {pointAt(kGreatRing.onBand(-90))};
  // Twelve beams spread evenly around the great ring, starting at 15°.
  aroundRing(s.beamLines, kGreatRing, 12);
  s.engines = {Vec2{-0.47, 0}, Vec2{-0.44, 0.03}, Vec2{-0.44, -0.03}};
  return sized(std::move(s), length, kAuguryAspect);
}

// Gold bands engraved with fine rings, their inner edge lit.
art::Texel engravedGold(art::Point2, double depth) {
  // |cos(1.6·depth)|⁸ peaks every π/1.6 ≈ 1.96 px of depth and falls off sharply between peaks,
  // giving fine bright rings; the colour varies between 0.8 and 1.0 of pale gold.
  const double groove = std::pow(std::abs(std::cos(depth * 1.6)), 8);
  return {kPaleGold * (0.8 + 0.2 * groove), {}, 0.4 * groove};
}

// Spokes from the lance out to a ring's band.
std::vector<Poly> spokes(const Ring& ring, std::initializer_list<double> degrees) {
  std::vector<Poly> bars;
  for (double d : degrees) {
    // The rim point sits just inside the inner edge. The hub lies 30% of the way from the rim's x
    // toward the ring centre's x, with y held at 0.02 on the rim's side of the keel (or −0.02 when
    // rim.y is 0).
    const Vec2 rim = ring.at(ring.inner + 0.01, d),
               hub{rim.x + (ring.centre.x - rim.x) * 0.3, 0.02 * (rim.y > 0 ? 1 : -1)};
    // A perpendicular to hub→rim scaled to length 0.012, so each bar is 0.024 wide.
    const Vec2 side = Vec2{-(rim.y - hub.y), rim.x - hub.x} * (0.012 / std::hypot(rim.x - hub.x, rim.y - hub.y));
    bars.push_back({hub + side, rim + side, rim - side, hub - side});
  }
  return bars;
}
std::vector<Poly> auguryStruts() {
  // Four spokes go to the great ring at 60°, 120°, 240° and 300°, and two to the lesser ring at
  // 90° and 270°.
  std::vector<Poly> struts = spokes(kGreatRing, {60, 120, 240, 300});
  for (Poly& bar : spokes(kLesserRing, {90, 270})) struts.push_back(std::move(bar));
  return struts;
}

void paintAugury(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kAuguryFloor);
  const art::Finish gilt{0.3, 0.7, 16, rgb8(255, 230, 170)};
  // Shadows rise in the order parts are added: great ring 0, struts 2, lesser ring 3, lance 4.
  canvas.add({kGreatRing.band(k), {art::Profile::Dome, 3, 3}, engravedGold, gilt, 0});
  for (const Poly& strut : auguryStruts())
    canvas.add({contours({scaled(strut, k)}), {art::Profile::Dome, 1.5, 1.5}, art::plain(kPaleGold * 0.8), gilt, 2});
  canvas.add({kLesserRing.band(k), {art::Profile::Dome, 2, 2}, engravedGold, gilt, 3});
  // The lance's dome rim is 0.05k, so it scales with the sprite: at width 200 it is 10 px.
  canvas.add({contours({scaled(auguryHull(), k)}),
              {art::Profile::Dome, 0.05 * k, 0.05 * k},
              art::plain(kIvory),
              {0.35, 0.5, 24, rgb8(255, 250, 235)},
              4});
  // The rings' light, strongest where they cross the lance.
  canvas.addLight(
      [&](cairo_t* cr) {
        cairo_set_line_width(cr, 1);
        art::setSource(cr, {kAuguryLight.r, kAuguryLight.g, kAuguryLight.b}, 0.35);
        for (const Ring& ring : {kGreatRing, kLesserRing}) {
          // A new sub-path for each arc stops cairo joining the first circle to the second with a
          // straight line.
          cairo_new_sub_path(cr);
          // Each circle sits half a pixel outside its ring's inner edge, centred on the keel.
          cairo_arc(cr, ring.centre.x * k, 0, ring.inner * k + 0.5, 0, kTurn);
        }
        cairo_stroke(cr);
      },
      3, 1.2);
  // A glow at each ring's centre, with radius 0.035k.
  for (double x : {kGreatRing.centre.x, kLesserRing.centre.x}) canvas.glow({x * k, 0}, k * 0.035, kAuguryLight);
  paintFittings(canvas, shape, mounts,
                {rgb8(200, 170, 110), kAuguryLight, kAuguryLight, fittingSize(shape.width), k / 26});
  canvas.finishInto(sprite);
}

// --- the Tessel: a violet crystal cluster inside a time-ring dial -----------

constexpr double kTesselAspect = 0.76;
constexpr Ring kDial{{-0.04, 0}, 0.36, 0.32};
constexpr Rgb kAmethyst = rgb8(120, 100, 230), kDialLight = rgb8(150, 140, 255), kTesselFloor = rgb8(16, 12, 34);
// A crystal spike: its root point, its angle in degrees, its length and its half-width.
struct Shard {
  Vec2 root;
  double degrees, length, half;
};
// Only starboard spikes are listed; tesselShape and paintTessel each add a flipped copy of every
// spike.
constexpr Shard kShards[] = {
    {{-0.06, 0.04}, 35, 0.3, 0.04}, {{0.12, 0.03}, 55, 0.18, 0.03}, {{-0.24, 0.05}, 150, 0.2, 0.035}};

Poly tesselCore() { return mirrored({{0.49, 0}, {0.36, 0.06}, {-0.3, 0.07}, {-0.44, 0.04}, {-0.47, 0}}); }
Poly shard(const Shard& s) {
  // The tip is at `length`, the shoulder at 0.75·length, and the back edge runs through the root
  // with a short 0.02 tail; the spike is turned by its angle and then moved to its root.
  return moved(
      rotated(mirrored({{s.length, 0}, {s.length * 0.75, s.half}, {0, s.half}, {-0.02, 0}}), s.degrees * kTurn / 360),
      s.root);
}

HullShape tesselShape(int length) {
  HullShape s;
  s.outline = {tesselCore(), thinned(kDial.edge(kDial.outer), 24), thinned(kDial.edge(kDial.inner), 24)};
  for (const Shard& c : kShards) {
    s.outline.push_back(shard(c));
    s.outline.push_back(flipped(shard(c)));
  }
  s.details = {{{0.47, 0}, {-0.45, 0}}};
  // Hours 0, 3, 6 and 9 give tick lines across the band at 0°, 90°, 180° and 270°.
  for (int hour = 0; hour < 12; hour += 3)
    s.details.push_back({kDial.at(kDial.inner, hour * 30), kDial.at(kDial.outer, hour * 30)});
  s.tubeLines[kFore] = {pointAt({0.44, 0}), pointAt({0.38, 0.04}), pointAt({0.38, -0.04})};
  s.tubeLines[kStarboard] = {pointAt(kDial.onBand(90))};
  s.tubeLines[kPort] = {pointAt(kDial.onBand(-90))};
  s.tubeLines[kAft] = {pointAt({-0.41, 0.04}), pointAt({-0.41, -0.04})};
  s.cannonLines[kFore] = {pointAt(kDial.onBand(30)), pointAt(kDial.onBand(-30))};
  // Fourteen beams spaced 360/14 ≈ 25.7° apart, starting near 12.9°.
  aroundRing(s.beamLines, kDial, 14);
  s.engines = {Vec2{-0.47, 0}, Vec2{-0.43, 0.04}, Vec2{-0.43, -0.04}};
  return sized(std::move(s), length, kTesselAspect);
}

void paintTessel(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kTesselFloor);
  const art::Finish gem{0.2, 0.6, 12, rgb8(220, 210, 255)};
  // The second channel fades in from nothing at depth 6 px to a quarter of the dial light at 14
  // px, so only the thick middles of the crystals glow.
  const art::Texture inner = [](art::Point2, double depth) {
    return art::Texel{kAmethyst, kDialLight * (0.25 * art::smoothstep(6, 14, depth)), 0};
  };
  canvas.add({kDial.band(k), {art::Profile::Facet, 3, 2.5}, art::plain(kAmethyst * 0.6), gem, 0});
  for (const Shard& c : kShards)
    for (const Poly& crystal : {shard(c), flipped(shard(c))})
      canvas.add({contours({scaled(crystal, k)}), {art::Profile::Facet, k, k * 0.6}, inner, gem, 2});
  canvas.add({contours({scaled(tesselCore(), k)}), {art::Profile::Facet, k, k * 0.6}, inner, gem, 3});
  // The dial's hour marks and a hand that never stops.
  canvas.addLight(
      [&](cairo_t* cr) {
        cairo_set_line_width(cr, 1.4);
        art::setSource(cr, {kDialLight.r, kDialLight.g, kDialLight.b});
        for (int hour = 0; hour < 12; ++hour) {
          // Ticks at hours 0, 3, 6 and 9 start 0.02 inside the inner edge, making them longer; the
          // rest start 0.01 outside it. All of them stop 0.008 short of the outer edge.
          const double r0 = hour % 3 == 0 ? kDial.inner - 0.02 : kDial.inner + 0.01;
          const Vec2 a = kDial.at(r0, hour * 30) * k, b = kDial.at(kDial.outer - 0.008, hour * 30) * k;
          cairo_move_to(cr, a.x, a.y);
          cairo_line_to(cr, b.x, b.y);
        }
        cairo_stroke(cr);
      },
      2, 1.0);
  paintFittings(canvas, shape, mounts, {rgb8(110, 100, 170), kDialLight, kDialLight, fittingSize(shape.width), k / 24});
  canvas.finishInto(sprite);
}

// --- the phase cruiser: a forked hull seen half through, with its echo ------

constexpr double kPhaseAspect = 0.5;
constexpr Rgb kGhost = rgb8(60, 70, 100), kGhostRim = rgb8(150, 220, 255), kPhaseFloor = rgb8(14, 18, 30);
// The echo outline is drawn 0.07 of the hull length astern.
constexpr double kEchoShift = 0.07;

Poly phaseHull() {
  // The outline starts at the notch (0.26, 0) and runs forward to prongs at x = 0.48, y = ±0.07,
  // which gives the forked bow.
  return mirrored({{0.26, 0}, {0.48, 0.07}, {0.42, 0.11}, {0.1, 0.15}, {-0.3, 0.12}, {-0.46, 0.05}, {-0.47, 0}});
}
// A single starboard vane; the port vane is always its flipped copy.
Poly phaseVane() { return {{-0.08, 0.13}, {-0.42, 0.235}, {-0.46, 0.2}, {-0.3, 0.12}}; }

HullShape phaseShape(int length) {
  HullShape s;
  s.outline = {phaseHull(), phaseVane(), flipped(phaseVane())};
  // A keel line from the notch aft, and one line along each prong.
  s.details = {{{0.26, 0}, {-0.44, 0}}, {{0.4, 0.08}, {0.05, 0.12}}, {{0.4, -0.08}, {0.05, -0.12}}};
  s.tubeLines[kFore] = {pointAt({0.44, 0.08}), pointAt({0.44, -0.08})};
  s.cannonLines[kFore] = {pointAt({0.28, 0.1}), pointAt({0.28, -0.1})};
  bothSides(s.beamLines, between({0.15, 0.12}, {-0.32, 0.1}));
  s.engines = {Vec2{-0.46, 0}, Vec2{-0.44, 0.045}, Vec2{-0.44, -0.045}};
  return sized(std::move(s), length, kPhaseAspect);
}

// Dim inside, bright at the rim, crossed by slow interference bands: a hull
// only partly in this moment.
art::Texture phased(double k) {
  return [k](art::Point2 p, double depth) {
    // The rim term is 1 at the edge, about 0.57 at 1 px deep and about 0.06 at 5 px.
    const double rim = std::exp(-depth / 1.8);
    // sin² of a slanted coordinate: at k = 200 the bands repeat every π·200/24 ≈ 26 px along x.
    const double bands = std::pow(std::sin((p.x + p.y * 0.4) / k * 24), 2);
    // |cos|³⁰ gives thin ribs every π·k/30 px, weighted by a smoothstep of |y| against 0.15k.
    const double ribs =
        std::pow(std::abs(std::cos(p.x / k * 30)), 30) * art::smoothstep(0.6, 0.4, std::abs(p.y) / (0.15 * k));
    // The base colour stays between 0.6 and 0.8 of kGhost; the rim, ribs and bands add only to the
    // second, light channel.
    return art::Texel{kGhost * (0.6 + 0.2 * bands), kGhostRim * (0.7 * rim + 0.25 * ribs + 0.08 * bands), 0};
  };
}

void paintPhase(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kPhaseFloor);
  // The echo trails where the hull was a moment ago.
  canvas.addLight(
      [&](cairo_t* cr) {
        // The echo is added before the hull parts.
        art::setSource(cr, {kGhostRim.r, kGhostRim.g, kGhostRim.b}, 0.3);
        cairo_set_line_width(cr, 1);
        for (const Poly& poly : {phaseHull(), phaseVane(), flipped(phaseVane())}) {
          cairo_new_sub_path(cr);
          // Within each new sub-path, the first cairo_line_to starts the path; every point is
          // shifted aft by kEchoShift.
          for (const Vec2& p : poly) cairo_line_to(cr, (p.x - kEchoShift) * k, p.y * k);
          cairo_close_path(cr);
        }
        cairo_stroke(cr);
      },
      2, 0.8);
  const art::Finish veiled{0.5, 0.2, 10, kGhostRim};
  for (const Poly& vane : {phaseVane(), flipped(phaseVane())})
    canvas.add({contours({scaled(vane, k)}), {art::Profile::Dome, 2, 1}, phased(k), veiled, 0});
  canvas.add({contours({scaled(phaseHull(), k)}), {art::Profile::Dome, 4, 2}, phased(k), veiled, 0});
  // A soft glow at x = −0.1k, using 70% of the rim colour.
  canvas.glow({-0.1 * k, 0}, k * 0.06, kGhostRim * 0.7);
  paintFittings(canvas, shape, mounts, {rgb8(90, 110, 140), kGhostRim, kGhostRim, fittingSize(shape.width), k / 18});
  canvas.finishInto(sprite);
}

}  // namespace

std::vector<HullDesign> temporalDesigns() {
  // Each key is paired with its shape builder and its painter.
  return {{"special.augury", auguryShape, paintAugury},
          {"special.tessel", tesselShape, paintTessel},
          {"special.phase", phaseShape, paintPhase}};
}

}  // namespace vx::assetgen::ships::exotic
