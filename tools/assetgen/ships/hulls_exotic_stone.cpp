// Hulls of stone and glass: the obsidian warship, the vein-ship, the
// monolith and the doomsday spire.
#include <cmath>

#include "art/fx_noise3.h"
#include "art/noise.h"
#include "assetgen/ships/hulls_exotic_fittings.h"
#include "assetgen/ships/hulls_exotic_geometry.h"
#include "assetgen/ships/hulls_exotic_groups.h"
#include "assetgen/ships/hulls_exotic_runes.h"

namespace vx::assetgen::ships::exotic {

namespace {

using art::Rgb;
using art::rgb8;

// Point count for the main hull outlines; the obsidian wings use 30.
constexpr int kOutlinePoints = 56;

// --- obsidian: knapped black-glass blades with a rune-lit spine ------------

constexpr double kObsidianAspect = 0.5;
constexpr Rgb kGlass = rgb8(46, 42, 62), kGlassFloor = rgb8(14, 13, 20), kRuneLight = rgb8(120, 230, 255);

// The mirrored half outline, widest (0.1) at x 0.05, is scalloped to give the knapped glass edge.
Poly obsidianBlade() {
  return scalloped(mirrored({{0.49, 0}, {0.3, 0.06}, {0.05, 0.1}, {-0.25, 0.09}, {-0.38, 0.05}, {-0.46, 0}}), 0.045,
                   0.008);
}
// One unmirrored wing, swept from (0.12, 0.08) out to y 0.235 near the stern. flipped() gives its
// twin.
Poly obsidianWing() {
  return scalloped({{0.12, 0.08}, {-0.1, 0.17}, {-0.34, 0.235}, {-0.44, 0.22}, {-0.3, 0.14}, {-0.16, 0.08}}, 0.04,
                   0.008);
}

HullShape obsidianShape(int length) {
  HullShape s;
  s.outline = {thinned(obsidianBlade(), kOutlinePoints), thinned(obsidianWing(), 30),
               thinned(flipped(obsidianWing()), 30)};
  // The details are the spine plus a ridge along each wing.
  s.details = {{{0.47, 0}, {-0.44, 0}}, {{0.05, 0.1}, {-0.36, 0.22}}, {{0.05, -0.1}, {-0.36, -0.22}}};
  // Fore tubes are short lines angled outward along the bow edges, and the aft tubes sit beside
  // the stern.
  s.tubeLines[kFore] = {between({0.4, 0.018}, {0.3, 0.045}), between({0.4, -0.018}, {0.3, -0.045})};
  s.tubeLines[kAft] = {pointAt({-0.42, 0.02}), pointAt({-0.42, -0.02})};
  s.cannonLines[kFore] = {pointAt({0.2, 0.065}), pointAt({0.2, -0.065})};
  // Broadside cannons run along each wing's span.
  s.cannonLines[kStarboard] = {between({-0.05, 0.15}, {-0.26, 0.2})};
  s.cannonLines[kPort] = {between({-0.05, -0.15}, {-0.26, -0.2})};
  bothSides(s.beamLines, between({0.3, 0.04}, {-0.3, 0.065}));
  bothSides(s.beamLines, between({0.02, 0.12}, {-0.38, 0.22}));
  s.engines = {Vec2{-0.45, 0}, Vec2{-0.42, 0.2}, Vec2{-0.42, -0.2}};
  return sized(std::move(s), length, kObsidianAspect);
}

// Glass breaks in shell-shaped ripples that follow the edge it was struck from.
art::Texture conchoidal(std::uint32_t seed) {
  // The third texel field ripples with depth from the edge as 1.2·cos(0.7·(depth + wobble)), a
  // period of about 9 px. It is damped by exp(-depth/14) to 37% at depth 14. The wobble is fractal
  // noise times 6, which bends the ripples.
  return [seed](art::Point2 p, double depth) {
    const double wobble = art::fractalNoise(p.x / 12, p.y / 12, seed, 2) * 6;
    return art::Texel{kGlass, {}, 1.2 * std::cos((depth + wobble) * 0.7) * std::exp(-depth / 14)};
  };
}

void paintObsidian(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kGlassFloor);
  const art::Finish glass{0.25, 0.9, 12, rgb8(220, 210, 255)};
  for (const Poly& wing : {obsidianWing(), flipped(obsidianWing())})
    canvas.add({contours({scaled(wing, k)}), {art::Profile::Facet, k, k * 0.8}, conchoidal(80), glass, 0});
  // The blade uses seed 81, so its ripples are not the wings' pattern, and it is added after both
  // wings.
  canvas.add({contours({scaled(obsidianBlade(), k)}), {art::Profile::Facet, k, k * 0.8}, conchoidal(81), glass, 3});
  // The rune row runs along the spine from -0.3k to 0.26k with glyphs 0.06k high. At k = 200 that
  // is 112 px with pitch 10.8, so 10 glyphs.
  paintRunes(canvas, {{-0.3 * k, 0}, {0.26 * k, 0}, k * 0.06}, kRuneLight * 0.6, 82);
  paintFittings(canvas, shape, mounts, {rgb8(60, 56, 80), kRuneLight, kRuneLight, fittingSize(shape.width), k / 26});
  canvas.finishInto(sprite);
}

// --- veinholt: a rough black-stone arrowhead split by glowing red veins -----

constexpr double kVeinholtAspect = 0.58;
constexpr Rgb kStone = rgb8(38, 33, 32), kMagma = rgb8(255, 70, 20), kStoneFloor = rgb8(18, 14, 14);

// A mirrored arrowhead whose half outline steps in from (-0.14, 0.28) to (-0.13, 0.16) to form a
// barb, then roughened.
Poly veinholtHull() {
  return roughened(mirrored({{0.48, 0},
                             {0.22, 0.12},
                             {0.0, 0.22},
                             {-0.14, 0.28},
                             {-0.13, 0.16},
                             {-0.34, 0.13},
                             {-0.46, 0.07},
                             {-0.44, 0}}),
                   0.035, 0.012, 90);
}

HullShape veinholtShape(int length) {
  HullShape s;
  s.outline = {thinned(veinholtHull(), kOutlinePoints)};
  // The details are the spine plus one vein line on each flank.
  s.details = {{{0.45, 0}, {-0.42, 0}}, {{0.0, 0.18}, {-0.3, 0.11}}, {{0.0, -0.18}, {-0.3, -0.11}}};
  s.tubeLines[kFore] = {pointAt({0.38, 0.03}), pointAt({0.38, -0.03})};
  s.cannonLines[kFore] = {pointAt({0.22, 0.09}), pointAt({0.22, -0.09})};
  // Broadside cannons sit just forward and inside the barb tips.
  s.cannonLines[kStarboard] = {pointAt({-0.1, 0.22})};
  s.cannonLines[kPort] = {pointAt({-0.1, -0.22})};
  bothSides(s.beamLines, between({0.3, 0.06}, {-0.36, 0.09}));
  s.engines = {Vec2{-0.44, 0}, Vec2{-0.42, 0.06}, Vec2{-0.42, -0.06}};
  return sized(std::move(s), length, kVeinholtAspect);
}

art::Texture magmaStone(std::uint32_t seed) {
  return [seed](art::Point2 p, double depth) {
    const double rock = art::fractalNoise(p.x / 6, p.y / 6, seed, 3);
    // Veins need ridged noise above 0.86 (full strength at 0.99) over 18-pixel cells. They are
    // held off within 1 px of the edge and reach full strength from 4 px in.
    const double vein = art::smoothstep(0.86, 0.99, art::ridgedNoise3({p.x / 18, p.y / 18, 1.5}, seed + 1, 3)) *
                        art::smoothstep(1, 4, depth);
    // Using vein² pulls only the strongest veins toward yellow, and multiplying by vein keeps
    // faint veins a dim red.
    const Rgb glow = art::mix(kMagma, rgb8(255, 200, 80), vein * vein) * vein;
    // The colour is kStone times 0.7 + 0.6·rock. The third field rises with rock and drops by up
    // to 1.5 along the veins.
    return art::Texel{kStone * (0.7 + 0.6 * rock), glow, 2.5 * rock - 1.5 * vein};
  };
}

void paintVeinholt(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kStoneFloor);
  // One dome covers the whole hull, with profile values proportional to k.
  canvas.add({contours({scaled(veinholtHull(), k)}),
              {art::Profile::Dome, k * 0.12, k * 0.08},
              magmaStone(91),
              {0.28, 0.12, 10, rgb8(255, 200, 180)},
              0});
  paintFittings(canvas, shape, mounts, {rgb8(70, 56, 50), kMagma, kMagma, fittingSize(shape.width), k / 16});
  canvas.finishInto(sprite);
}

// --- monolith: a polished stepped slab carved with rows of runes -------------

constexpr double kMonolithAspect = 0.38;
constexpr Rgb kSlab = rgb8(44, 50, 64), kSlabFloor = rgb8(13, 15, 22), kSlabRune = rgb8(170, 220, 255);

// A rectangle with chamfered corners, each corner cut by cut, mirrored about the axis. slab(0.47,
// 0.17, 0.03) spans 0.94 by 0.34.
Poly slab(double halfLength, double halfWidth, double cut) {
  return mirrored({{halfLength, 0},
                   {halfLength, halfWidth - cut},
                   {halfLength - cut, halfWidth},
                   {-halfLength + cut, halfWidth},
                   {-halfLength, halfWidth - cut},
                   {-halfLength, 0}});
}

HullShape monolithShape(int length) {
  HullShape s;
  s.outline = {slab(0.47, 0.17, 0.03)};
  // The inset slab is used as a detail line, not as part of the outline.
  s.details = {slab(0.4, 0.115, 0.02)};
  // Repeating the first point at the end closes the inset loop back to its start.
  s.details.back().push_back(s.details.back().front());
  s.tubeLines[kFore] = {pointAt({0.44, 0.07}), pointAt({0.44, -0.07})};
  s.tubeLines[kAft] = {pointAt({-0.43, 0.13}), pointAt({-0.43, -0.13})};
  s.tubeLines[kStarboard] = {between({0.25, 0.15}, {-0.25, 0.15})};
  s.tubeLines[kPort] = {between({0.25, -0.15}, {-0.25, -0.15})};
  bothSides(s.beamLines, between({0.36, 0.1}, {-0.36, 0.1}));
  s.engines = {Vec2{-0.46, 0}, Vec2{-0.46, 0.065}, Vec2{-0.46, -0.065}};
  return sized(std::move(s), length, kMonolithAspect);
}

art::Texture polishedStone(std::uint32_t seed) {
  return [seed](art::Point2 p, double) {
    // The grain runs along x, with 14-pixel cells along the slab against 5 across it.
    const double grain = art::fractalNoise(p.x / 14, p.y / 5, seed, 3);
    return art::Texel{kSlab * (0.75 + 0.5 * grain), {}, 0};
  };
}

void paintMonolith(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kSlabFloor);
  const art::Finish polished{0.25, 0.5, 30, rgb8(200, 220, 255)};
  // The outer slab is added first, then the raised inset with its own seed. Both use fixed pixel
  // facet widths (3 and 2), so the bevels stay thin on large sprites.
  canvas.add(
      {contours({scaled(slab(0.47, 0.17, 0.03), k)}), {art::Profile::Facet, 3, 3}, polishedStone(100), polished, 0});
  canvas.add(
      {contours({scaled(slab(0.4, 0.115, 0.02), k)}), {art::Profile::Facet, 2, 2}, polishedStone(101), polished, 2});
  // Three rune rows at y -0.06, 0 and 0.06 run across the inset, whose half-width is 0.115.
  for (double y : {-0.06, 0.0, 0.06})
    paintRunes(canvas, {{-0.36 * k, y * k}, {0.36 * k, y * k}, k * 0.045}, kSlabRune * 0.7,
               102 + std::uint64_t(y * 100 + 10));
  paintFittings(canvas, shape, mounts, {rgb8(80, 90, 110), kSlabRune, kSlabRune, fittingSize(shape.width), k / 22});
  canvas.finishInto(sprite);
}

// --- nullspire: a black needle with buttress fins and a violet core ----------

constexpr double kSpireAspect = 0.5;
constexpr Rgb kVoid = rgb8(30, 26, 40), kViolet = rgb8(190, 90, 255), kVoidFloor = rgb8(16, 12, 24);
// The x positions of the three buttress roots. buttress(i) indexes this array, so callers loop i
// from 0 to 2.
constexpr double kButtresses[] = {0.14, -0.08, -0.28};
// The x positions of the three collar bands.
constexpr double kCollars[] = {0.2, 0.02, -0.18};

Poly spireNeedle() {
  return mirrored({{0.49, 0}, {0.3, 0.03}, {0.0, 0.055}, {-0.3, 0.07}, {-0.42, 0.065}, {-0.47, 0.03}, {-0.48, 0}});
}
// The reach grows with i: 0.13, 0.17 and 0.21. Point 1 is the fin tip at (x - 0.08, reach); for
// example, buttress(0) has its tip at (0.06, 0.13).
Poly buttress(int i) {
  const double x = kButtresses[i], reach = 0.13 + 0.04 * i;
  return {{x + 0.05, 0.03}, {x - 0.08, reach}, {x - 0.15, reach + 0.01}, {x - 0.1, reach - 0.05}, {x - 0.07, 0.03}};
}
// Relies on the tip being point 1 of buttress().
Vec2 buttressTip(int i) { return buttress(i)[1]; }
// A band 0.036 wide reaching y 0.085, beyond the needle's maximum half-width of 0.07.
Poly collar(double x) { return mirrored({{x + 0.018, 0}, {x + 0.018, 0.085}, {x - 0.018, 0.085}, {x - 0.018, 0}}); }

HullShape nullspireShape(int length) {
  HullShape s;
  s.outline = {spireNeedle()};
  for (int i = 0; i < 3; ++i) {
    s.outline.push_back(buttress(i));
    s.outline.push_back(flipped(buttress(i)));
  }
  s.details = {{{0.47, 0}, {-0.46, 0}}};
  // Each collar is also a detail line straight across the hull.
  for (double x : kCollars) s.details.push_back({{x, 0.085}, {x, -0.085}});
  bothSides(s.tubeLines[kFore], between({0.36, 0.02}, {0.22, 0.035}));
  s.tubeLines[kStarboard] = {between({0.06, 0.05}, {-0.14, 0.06})};
  s.tubeLines[kPort] = {between({0.06, -0.05}, {-0.14, -0.06})};
  s.tubeLines[kAft] = {pointAt({-0.45, 0.03}), pointAt({-0.45, -0.03})};
  s.cannonLines[kFore] = {pointAt({0.44, 0}), pointAt({0.4, 0.02}), pointAt({0.4, -0.02})};
  for (int i = 0; i < 3; ++i) {
    // Each broadside cannon is nudged 0.015 forward and 0.01 inward from a buttress tip, for
    // example (0.075, 0.12) for the first.
    s.cannonLines[kStarboard].push_back(pointAt(buttressTip(i) + Vec2{0.015, -0.01}));
    s.cannonLines[kPort].push_back(pointAt(port(buttressTip(i) + Vec2{0.015, -0.01})));
  }
  s.cannonLines[kAft] = {pointAt({-0.4, 0.055}), pointAt({-0.4, -0.055})};
  // Beams run from each buttress root (point 0) to its tip.
  for (int i = 0; i < 3; ++i) bothSides(s.beamLines, between(buttress(i)[0], buttressTip(i)));
  bothSides(s.beamLines, between({0.3, 0.02}, {0.2, 0.03}));
  s.engines = {Vec2{-0.47, 0}, Vec2{-0.44, 0.05}, Vec2{-0.44, -0.05}};
  return sized(std::move(s), length, kSpireAspect);
}

void paintNullspire(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts) {
  const double k = shape.width;
  art::ReliefCanvas canvas(shape.width, shape.height, kVoidFloor);
  const art::Finish blackGlass{0.2, 0.45, 20, rgb8(210, 170, 255)};
  // Fins are added first in a lighter black (1.3 times kVoid), then the needle, then the collars
  // at 1.5 times kVoid with a slab profile.
  for (int i = 0; i < 3; ++i)
    for (const Poly& fin : {buttress(i), flipped(buttress(i))})
      canvas.add(
          {contours({scaled(fin, k)}), {art::Profile::Facet, k, k * 0.4}, art::plain(kVoid * 1.3), blackGlass, 0});
  canvas.add(
      {contours({scaled(spireNeedle(), k)}), {art::Profile::Facet, k, k * 0.5}, art::plain(kVoid), blackGlass, 3});
  for (double x : kCollars)
    canvas.add({contours({scaled(collar(x), k)}), {art::Profile::Slab, 2, 3}, art::plain(kVoid * 1.5), blackGlass, 2});
  // Violet lines cross each collar, a fainter one runs down the whole spine, and a glow sits near
  // the stern at -0.36.
  for (double x : kCollars) canvas.streak({x * k, -0.08 * k}, {x * k, 0.08 * k}, 0.6, kViolet * 0.9);
  canvas.streak({-0.42 * k, 0}, {0.42 * k, 0}, 0.5, kViolet * 0.5);
  canvas.glow({-0.36 * k, 0}, k * 0.07, kViolet);
  paintFittings(canvas, shape, mounts, {rgb8(70, 60, 90), kViolet, kViolet, fittingSize(shape.width), k / 22});
  canvas.finishInto(sprite);
}

}  // namespace

// Pairs each design id with its shape builder and its painter.
std::vector<HullDesign> stoneDesigns() {
  return {{"special.obsidian", obsidianShape, paintObsidian},
          {"special.veinholt", veinholtShape, paintVeinholt},
          {"special.monolith", monolithShape, paintMonolith},
          {"special.nullspire", nullspireShape, paintNullspire}};
}

}  // namespace vx::assetgen::ships::exotic
