// Velmari hulls: smooth dark green-teal bodies inlaid with silver, drawn in
// curves: crescents whose horns reach forward, twin hulls, curved blades,
// green light along their seams.
#include <numbers>

#include "assetgen/ships/hulls_warrior_factions.h"

namespace vx::assetgen::ships::warrior {

namespace {

constexpr Faction kVelmari = Faction::Velmari;

// A smooth hull from `nose` to `tail` along y = `keel`, widest a third of the
// way back; the tail is cut square `tailWidth` across for the drive.
Path teardrop(double nose, double tail, double keel, double halfWidth, double tailWidth = 0.4) {
  const double length = nose - tail;
  Path half{{nose, 0}};
  appendCurve(half, {nose - 0.1 * length, halfWidth * 0.9}, {nose - 0.3 * length, halfWidth},
              {nose - 0.45 * length, halfWidth}, 6);
  appendCurve(half, {nose - 0.7 * length, halfWidth}, {tail + 0.1 * length, halfWidth * tailWidth * 1.2},
              {tail, halfWidth * tailWidth}, 6);
  half.push_back({tail, 0});
  return translated(wholeFromHalf(half), {0, keel});
}

// A crescent on the starboard side: from the keel at `root` its inner edge
// sweeps out to the horn, its outer edge back to the keel at `heel`.
Path crescent(double root, Vec2 horn, double heel, double fullness) {
  Path path{{root, 0}};
  appendCurve(path, {root + 0.02, horn.y * 0.5}, {horn.x - 0.12 * fullness, horn.y * 0.95}, horn);
  appendCurve(path, {horn.x - 0.04, horn.y * 1.05 + 0.02 * fullness}, {heel - 0.05, horn.y * (0.9 + fullness * 0.2)},
              {heel, 0}, 10);
  return path;
}

// A silver-inlaid teardrop hull with a glowing seam down its back.
void sleekHull(Blueprint& b, double nose, double tail, double keel, double halfWidth) {
  b.part(Layer::Hull, teardrop(nose, tail, keel, halfWidth), Role::Silhouette);
  b.part(Layer::Deck, teardrop(nose - 0.08 * (nose - tail), tail + 0.2 * (nose - tail), keel, halfWidth * 0.45));
  b.glowLines.push_back({{tail + 0.06 * (nose - tail), keel}, {tail + 0.22 * (nose - tail), keel}});
}

Blueprint scout() {
  Blueprint b{"velmari.scout", kVelmari, 0.62, 5701};
  const Path wing = crescent(-0.06, {0.2, 0.28}, -0.34, 0.6);
  b.halves(Layer::Wing, wing, Role::Silhouette);
  sleekHull(b, 0.47, -0.42, 0, 0.1);
  b.pairedMarking(translated(ellipse({0.0, 0.0}, 0.06, 0.02, 8), {-0.14, 0.16}));
  b.nozzles.push_back({{-0.42, 0}, 0.035});
  b.tubeLines[kFore] = {spot({0.34, 0})};
  b.beamLines = {spot({-0.2, 0})};
  return b;
}

Blueprint raptor() {
  Blueprint b{"velmari.raptor", kVelmari, 0.76, 5501};
  b.halves(Layer::Wing, crescent(0.02, {0.3, 0.36}, -0.36, 1), Role::Silhouette);
  b.pair(Layer::Hull, teardrop(0.08, -0.4, 0.15, 0.045), Role::Silhouette);
  sleekHull(b, 0.48, -0.44, 0, 0.075);
  b.pairedGlow({{0.12, 0.09}, {0.22, 0.22}, {0.28, 0.33}});
  b.pairedNozzle({-0.4, 0.15}, 0.025);
  b.nozzles.push_back({{-0.44, 0}, 0.03});
  b.tubeLines[kFore] = {spot({0.17, 0.27}), spot({0.17, -0.27})};
  b.beamLines = {spot({0.32, 0}), spot({-0.12, 0.15}), spot({-0.12, -0.15})};
  return b;
}

Blueprint destroyer() {
  Blueprint b{"velmari.destroyer", kVelmari, 0.56, 5901};
  Path fin{{0.12, 0}};
  appendCurve(fin, {0.0, 0.2}, {-0.3, 0.26}, {-0.45, 0.27});
  appendCurve(fin, {-0.3, 0.2}, {-0.2, 0.1}, {-0.26, 0});
  b.halves(Layer::Wing, fin, Role::Silhouette);
  sleekHull(b, 0.48, -0.42, 0, 0.13);
  b.pairedMarking({{0.3, 0.05}, {0.1, 0.1}, {0.06, 0.08}, {0.26, 0.04}});
  b.pairedGlow({{-0.1, 0.12}, {-0.3, 0.22}, {-0.42, 0.26}});
  b.pairedNozzle({-0.42, 0.035}, 0.025);
  b.tubeLines[kFore] = {spot({0.38, 0.04}), spot({0.38, -0.04})};
  b.cannonLines[kFore] = {spot({0.22, 0})};
  b.beamLines = {spot({0.02, 0}), spot({-0.3, 0.2}), spot({-0.3, -0.2})};
  return b;
}

Blueprint cruiser() {
  Blueprint b{"velmari.cruiser", kVelmari, 0.62, 5801};
  Path bridge{{0.44, 0}};
  appendCurve(bridge, {0.42, 0.08}, {0.34, 0.16}, {0.24, 0.2});
  appendCurve(bridge, {0.16, 0.2}, {0.2, 0.05}, {0.08, 0});
  b.halves(Layer::Wing, bridge, Role::Silhouette);
  b.pair(Layer::Wing, {{-0.02, 0.17}, {-0.3, 0.17}, {-0.3, 0.04}, {-0.1, 0.04}});
  for (double keel : {0.19, -0.19}) sleekHull(b, 0.4, -0.46, keel, 0.07);
  sleekHull(b, 0.3, -0.3, 0, 0.06);
  b.pairedMarking({{0.36, 0.06}, {0.3, 0.13}, {0.26, 0.12}, {0.32, 0.05}});
  b.pairedNozzle({-0.46, 0.19}, 0.03);
  b.nozzles.push_back({{-0.3, 0}, 0.02});
  b.tubeLines[kFore] = {spot({0.34, 0.19}), spot({0.34, -0.19})};
  b.tubeLines[kAft] = {spot({-0.22, 0})};
  b.pairedBeams(line({0.22, 0.25}, {-0.3, 0.25}));
  return b;
}

// "Falchion": one curved blade, its edge to starboard, a guard across its
// heel and the drive in the grip.
Blueprint warship() {
  Blueprint b{"velmari.warship", kVelmari, 0.46, 5601};
  Path blade{{0.49, -0.05}};
  appendCurve(blade, {0.4, 0.12}, {0.2, 0.19}, {-0.05, 0.16});
  appendCurve(blade, {-0.12, 0.15}, {-0.18, 0.12}, {-0.22, 0.1});
  blade.insert(blade.end(), {{-0.22, -0.08}, {0.1, -0.09}});
  appendCurve(blade, {0.3, -0.09}, {0.42, -0.08}, {0.49, -0.05}, 4);
  blade.pop_back();
  b.part(Layer::Hull, blade, Role::Silhouette);
  Path guard{{-0.2, 0.22}};
  appendCurve(guard, {-0.24, 0.1}, {-0.24, -0.1}, {-0.2, -0.22});
  appendCurve(guard, {-0.28, -0.2}, {-0.32, -0.1}, {-0.31, 0});
  appendCurve(guard, {-0.32, 0.1}, {-0.28, 0.2}, {-0.2, 0.22});
  guard.pop_back();
  b.part(Layer::Wing, guard, Role::Silhouette);
  b.part(Layer::Hull, teardrop(-0.24, -0.46, 0.01, 0.06, 0.8), Role::Silhouette);
  Path fuller{{0.4, -0.03}};
  appendCurve(fuller, {0.28, 0.06}, {0.1, 0.09}, {-0.16, 0.06});
  fuller.insert(fuller.end(), {{-0.16, -0.02}, {0.2, -0.04}});
  b.part(Layer::Armour, fuller, Role::Detail);
  b.glowLines.push_back({{0.44, -0.02}, {0.3, 0.08}, {0.1, 0.135}, {-0.1, 0.13}});
  b.glowLines.push_back({{-0.26, 0.17}, {-0.27, -0.17}});
  b.markings.push_back({{0.06, -0.06}, {-0.14, -0.05}, {-0.14, -0.065}, {0.06, -0.075}});
  b.nozzles.push_back({{-0.46, 0.01}, 0.035});
  b.nozzles.push_back({{-0.3, 0.18}, 0.025});
  b.nozzles.push_back({{-0.3, -0.18}, 0.025});
  b.tubeLines[kFore] = {line({0.3, 0.02}, {0.44, -0.03})};
  b.tubeLines[kAft] = {spot({-0.42, 0.01})};
  b.cannonLines[kFore] = {spot({0.16, 0.12}), spot({0.16, -0.06})};
  b.beamLines = {line({0.22, 0.14}, {-0.16, 0.12}), line({0.3, -0.075}, {-0.16, -0.07}),
                 line({-0.24, 0.2}, {-0.24, -0.2})};
  return b;
}

Blueprint battleship() {
  Blueprint b{"velmari.battleship", kVelmari, 0.72, 6201};
  b.halves(Layer::Wing, crescent(0.12, {0.3, 0.29}, -0.36, 1.2), Role::Silhouette);
  for (double keel : {0.29, -0.29}) sleekHull(b, 0.38, -0.3, keel, 0.05);
  sleekHull(b, 0.48, -0.45, 0, 0.085);
  b.pairedGlow({{0.1, 0.1}, {0.16, 0.2}, {0.24, 0.27}});
  b.pairedGlow({{-0.12, 0.1}, {-0.2, 0.2}, {-0.24, 0.26}});
  b.pairedMarking({{0.0, 0.12}, {-0.1, 0.2}, {-0.14, 0.19}, {-0.04, 0.11}});
  b.nozzles.push_back({{-0.45, 0}, 0.035});
  b.pairedNozzle({-0.3, 0.29}, 0.025);
  b.tubeLines[kFore] = {spot({0.42, 0}), spot({0.33, 0.29}), spot({0.33, -0.29})};
  b.tubeLines[kAft] = {spot({-0.26, 0.29}), spot({-0.26, -0.29})};
  b.cannonLines[kFore] = {spot({0.3, 0.06}), spot({0.3, -0.06})};
  b.pairedBeams(line({0.22, 0.31}, {-0.22, 0.31}));
  b.pairedBeams(line({0.12, 0.09}, {-0.3, 0.08}));
  return b;
}

Blueprint transport() {
  Blueprint b{"velmari.transport", kVelmari, 0.56, 6101};
  b.pair(Layer::Wing, {{0.12, 0.04}, {0.04, 0.17}, {-0.16, 0.17}, {-0.2, 0.04}});
  for (double keel : {0.2, -0.2}) {
    b.part(Layer::Hull, teardrop(0.28, -0.3, keel, 0.07, 0.6), Role::Silhouette);
    b.part(Layer::Armour, teardrop(0.2, -0.22, keel, 0.035, 0.6));
  }
  sleekHull(b, 0.47, -0.44, 0, 0.1);
  b.pairedNozzle({-0.3, 0.2}, 0.025);
  b.nozzles.push_back({{-0.44, 0}, 0.03});
  return b;
}

// An arc about the centre from angle a0 to a1 (radians).
Path arc(double radius, double a0, double a1, int points = 10) {
  Path out;
  for (int i = 0; i <= points; ++i) out.push_back(rotated(Vec2{radius, 0}, a0 + (a1 - a0) * i / points));
  return out;
}

// A band of ring from angle a0 to a1, tapering to points at its ends.
Path ringBand(double inner, double outer, double a0, double a1) {
  Path band = arc(outer, a0, a1);
  const Path back = arc(inner, a1, a0);
  band.insert(band.end(), back.begin() + 1, back.end() - 1);
  return band;
}

// A domed hub opening into six leaf-shaped arms like a flower, each ending
// in a pod, linked by curved stretches of an outer ring.
Blueprint starbase() {
  Blueprint b{"velmari.starbase", kVelmari, 1.0, 6001};
  constexpr double kSixth = std::numbers::pi / 3;
  // Arms by the facing whose guns they carry: one fore, two to starboard, one aft, two to port.
  constexpr std::size_t kFacingOfArm[] = {kFore, kStarboard, kStarboard, kAft, kPort, kPort};
  for (int i = 0; i < 6; ++i) {
    const double turn = i * kSixth, gap = turn + kSixth / 2;
    b.part(Layer::Wing, ringBand(0.27, 0.33, gap - 0.3, gap + 0.3), Role::Silhouette);
    b.part(Layer::Hull, rotated(teardrop(0.48, 0.1, 0, 0.07, 0.7), turn), Role::Silhouette);
    b.part(Layer::Armour, rotated(teardrop(0.3, 0.16, 0, 0.022, 0.7), turn));
    b.part(Layer::Deck, rotated(ellipse({0.39, 0}, 0.035, 0.035), turn));
    b.glowLines.push_back(arc(0.3, gap - 0.22, gap + 0.22));
    b.tubeLines[kFacingOfArm[i]].push_back(rotated(line({0.43, -0.04}, {0.43, 0.04}), turn));
    b.cannonLines[kFacingOfArm[i]].push_back(rotated(line({0.21, -0.055}, {0.21, 0.055}), turn));
    b.beamLines.push_back({rotated(Vec2{0.3, 0}, gap - 0.2), rotated(Vec2{0.3, 0}, gap + 0.2)});
  }
  b.part(Layer::Hull, ellipse({0, 0}, 0.17, 0.17, 24), Role::Silhouette);
  b.part(Layer::Armour, ellipse({0, 0}, 0.11, 0.11, 20), Role::Detail);
  b.part(Layer::Deck, ellipse({0, 0}, 0.05, 0.05, 12));
  b.glowLines.push_back(arc(0.14, 0, 2 * std::numbers::pi, 24));
  b.smokeVents = {{0.08, 0.1}, {-0.1, 0.02}, {0.04, -0.12}};
  return b;
}

}  // namespace

std::vector<Blueprint> velmariBlueprints() {
  return {raptor(), warship(), scout(), cruiser(), destroyer(), starbase(), transport(), battleship()};
}

}  // namespace vx::assetgen::ships::warrior
