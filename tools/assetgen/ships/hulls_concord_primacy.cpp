// The Primacy yards: sharp chevrons of charcoal-violet armour laid one over
// the next, with violet-magenta light burning in every seam.
#include "assetgen/ships/hulls_concord_yards.h"

namespace vx::assetgen::ships::concord {

namespace {

// A chevron plate pointing at the bow: its tip at `tip`, swept back `sweep`
// to a half-span of `span`, `thickness` deep from front edge to back edge.
Polyline chevron(double tip, double sweep, double span, double thickness) {
  return mirrored({{tip, 0}, {tip - sweep, span}, {tip - sweep - thickness, span}, {tip - thickness, 0}});
}

// Armour chevrons stacked down the spine, glowing seams between them.
void addChevrons(Blueprint& b, std::initializer_list<double> tips, double sweep, double span, double thickness) {
  for (const double tip : tips) {
    b.add(Plate{chevron(tip, sweep, span, thickness), Tone::Panel, 0.03, 0.02, Trace::Detail});
    b.add(Seam{{{tip - sweep - thickness, span}, {tip - thickness, 0}, {tip - sweep - thickness, -span}}});
  }
}

Blueprint fighter() {
  Blueprint b;
  b.aspect = 0.7;
  b.add(Plate{mirrored({{0.5, 0}, {0.3, 0.07}, {0.0, 0.17}, {-0.3, 0.33}, {-0.44, 0.34}, {-0.32, 0.18},
                        {-0.36, 0.07}, {-0.44, 0.06}, {-0.4, 0}}),
              Tone::Hull, 0.05, 0.05});
  addChevrons(b, {0.3}, 0.3, 0.13, 0.08);
  b.add(Plate{ellipse({0.06, 0}, 0.08, 0.035, 14), Tone::Glass, 0.03, 0.03, Trace::None});
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.42, 0.04 * side}, 0.04});
  b.tubes(kFore, {at({0.32, 0})});
  b.cannons(kFore, {at({0.0, 0.13}), at({0.0, -0.13})});
  b.engines = {Vec2{-0.42, 0.04}, {-0.4, 0}, {-0.42, -0.04}};
  return b;
}

// A spearhead of stacked chevrons on raked wings, drives in a notched tail.
Blueprint cruiser() {
  Blueprint b;
  b.aspect = 0.54;
  b.add(Plate{mirrored({{0.5, 0}, {0.36, 0.05}, {0.2, 0.11}, {0.04, 0.17}, {-0.16, 0.25}, {-0.36, 0.265},
                        {-0.28, 0.17}, {-0.22, 0.1}, {-0.34, 0.09}, {-0.47, 0.11}, {-0.47, 0.04}, {-0.4, 0}}),
              Tone::Armour, 0.03, 0.03});
  b.add(Seam{{{0.04, 0.17}, {-0.22, 0.1}}});
  b.add(Seam{{{0.04, -0.17}, {-0.22, -0.1}}});
  b.add(Plate{mirrored({{0.48, 0}, {0.3, 0.06}, {0.06, 0.11}, {-0.3, 0.08}, {-0.36, 0.04}, {-0.34, 0}}), Tone::Hull,
              0.05, 0.06, Trace::Detail});
  addChevrons(b, {0.44, 0.28, 0.12}, 0.12, 0.075, 0.06);
  b.add(Plate{mirrored({{-0.04, 0}, {-0.1, 0.04}, {-0.26, 0.04}, {-0.3, 0}}), Tone::Panel, 0.03, 0.02,
              Trace::Detail});
  b.add(Plate{ellipse({-0.08, 0}, 0.04, 0.018, 14), Tone::Glass, 0.02, 0.02, Trace::None});
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.47, 0.075 * side}, 0.03});
  b.tubes(kFore, {at({0.4, 0.026}), at({0.4, -0.026})});
  b.tubes(kAft, {at({-0.36, 0})});
  b.cannons(kFore, {at({0.3, 0}), at({0.18, 0.07}), at({0.18, -0.07})});
  b.sideCannons({{0.0, 0.15}, {-0.14, 0.21}});
  b.beamPair(at({0.1, 0.04}));
  b.beamPair(at({-0.14, 0.08}));
  b.beamPair(at({-0.3, 0.22}));
  b.engines = {Vec2{-0.47, 0.075}, {-0.4, 0}, {-0.47, -0.075}};
  return b;
}

// A long spear: canard chevrons at the bow, great raked wing blades behind,
// and outrigger blades at their tips, with open space between them all.
Blueprint battleship() {
  Blueprint b;
  b.aspect = 0.62;
  b.add(Plate{mirrored({{0.5, 0}, {0.38, 0.05}, {0.3, 0.06}, {0.2, 0.15}, {0.12, 0.17}, {0.14, 0.12}, {0.1, 0.085},
                        {0.02, 0.09}, {-0.14, 0.2}, {-0.3, 0.27}, {-0.38, 0.28}, {-0.32, 0.2}, {-0.26, 0.12},
                        {-0.2, 0.095}, {-0.3, 0.095}, {-0.4, 0.075}, {-0.47, 0.09}, {-0.47, 0.03}, {-0.42, 0}}),
              Tone::Armour, 0.03, 0.025});
  b.addPair({{{0.06, 0.26}, {-0.1, 0.25}, {-0.3, 0.26}, {-0.44, 0.275}, {-0.47, 0.29}, {-0.44, 0.3}, {-0.3, 0.3},
              {-0.2, 0.295}, {-0.04, 0.285}, {0.02, 0.275}},
             Tone::Panel, 0.04, 0.025});
  b.add(Plate{mirrored({{0.5, 0}, {0.38, 0.05}, {0.1, 0.095}, {-0.3, 0.095}, {-0.4, 0.075}, {-0.47, 0.09},
                        {-0.47, 0.03}, {-0.42, 0}}),
              Tone::Hull, 0.05, 0.06, Trace::Detail});
  for (const double side : {1.0, -1.0}) {
    b.add(Seam{{{0.0, 0.1 * side}, {-0.3, 0.27 * side}}});
    b.add(Seam{{{-0.04, 0.272 * side}, {-0.26, 0.282 * side}}});
  }
  addChevrons(b, {0.44, 0.3, 0.16, 0.02}, 0.1, 0.07, 0.05);
  b.add(Plate{mirrored({{-0.1, 0}, {-0.16, 0.045}, {-0.34, 0.045}, {-0.38, 0}}), Tone::Panel, 0.03, 0.02,
              Trace::Detail});
  b.add(Plate{ellipse({-0.14, 0}, 0.035, 0.016, 14), Tone::Glass, 0.02, 0.02, Trace::None});
  for (const double side : {1.0, -1.0}) {
    for (const double y : {0.045, 0.075}) b.add(Nozzle{{-0.47, y * side}, 0.016});
    b.add(Nozzle{{-0.47, 0.29 * side}, 0.013});
  }
  b.tubes(kFore, {at({0.42, 0}), at({0.36, 0.04}), at({0.36, -0.04})});
  b.tubes(kAft, {at({-0.4, 0.04}), at({-0.4, -0.04})});
  b.cannons(kFore, {{{0.26, 0.05}, {0.26, -0.05}}, {{0.08, 0.075}, {0.08, -0.075}}});
  b.sideCannons({{-0.02, 0.272}, {-0.3, 0.285}});
  b.cannons(kAft, {at({-0.32, 0.21}), at({-0.32, -0.21})});
  b.beamPair({{0.22, 0.1}, {0.15, 0.14}});
  b.beamPair({{-0.1, 0.16}, {-0.24, 0.22}});
  b.beamPair({{-0.16, 0.07}, {-0.3, 0.07}});
  b.engines = {Vec2{-0.47, 0.06}, {-0.42, 0}, {-0.47, -0.06}};
  return b;
}

constexpr Draft kPrimacyYard[] = {
    {"primacy.fighter", fighter, &kPrimacyLivery},
    {"primacy.cruiser", cruiser, &kPrimacyLivery},
    {"primacy.battleship", battleship, &kPrimacyLivery},
};

}  // namespace

std::span<const Draft> primacyYard() { return kPrimacyYard; }

}  // namespace vx::assetgen::ships::concord
