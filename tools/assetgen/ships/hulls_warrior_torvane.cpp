// Torvane hulls: brutal ochre blocks on dark steel, open girder frames,
// hazard paint on every edge that rams, and square furnace-bright engines.
#include "assetgen/ships/hulls_warrior_factions.h"

namespace vx::assetgen::ships::warrior {

namespace {

constexpr Faction kTorvane = Faction::Torvane;

// A block from x0 to x1 between y0 and y1 with its corners cut off.
Path slab(double x0, double x1, double y0, double y1, double cut) {
  // Each corner is cut by `cut` on both axes, giving eight points that start at the forward end of
  // the y0 side; with a cut of 0, points fall together in pairs.
  return {{x1 - cut, y0}, {x1, y0 + cut}, {x1, y1 - cut}, {x1 - cut, y1},
          {x0 + cut, y1}, {x0, y1 - cut}, {x0, y0 + cut}, {x0 + cut, y0}};
}

// The same across the keel.
Path slab(double x0, double x1, double halfWidth, double cut) { return slab(x0, x1, -halfWidth, halfWidth, cut); }

// A square engine block at the stern with its furnace mouth.
void engineBlock(Blueprint& b, double front, double stern, double keel, double halfWidth) {
  // The block's corners are cut by a quarter of its half width, and `keel` shifts it sideways so
  // several engines can sit abreast.
  b.part(Layer::Deck, translated(slab(stern, front, halfWidth, halfWidth * 0.25), {0, keel}), Role::Silhouette);
  // The furnace recess sits inside the block: 0.01 in from the stern, 0.03 back from the front, at
  // 0.55 of the block's half width.
  b.part(Layer::Recess, translated(slab(stern + 0.01, front - 0.03, halfWidth * 0.55, 0.005), {0, keel}));
  // The nozzle mouth sits on the stern edge with a half-span of 0.75 × halfWidth, wider than the
  // recess.
  b.nozzles.push_back({{stern, keel}, halfWidth * 0.75});
}

// Hazard stripes across the bow, `depth` deep and `halfWidth` either side of the keel.
void hazardBand(Blueprint& b, double bow, double depth, double halfWidth) {
  // The band stops 0.005 short of the bow.
  b.markings.push_back(box(bow - depth, -halfWidth, bow - 0.005, halfWidth));
}

Blueprint fighter() {
  Blueprint b{"torvane.fighter", kTorvane, 0.72, 3501};
  // The hull runs from -0.38 to 0.34, and the engine block, which starts at -0.44, reaches 0.06
  // past its stern.
  b.part(Layer::Hull, slab(-0.38, 0.34, 0.15, 0.05), Role::Silhouette);
  // The wing spans y 0.16 to 0.32, which leaves 0.01 beyond the hull's 0.15 half width and stays
  // under the 0.36 limit that the 0.72 aspect sets.
  b.pair(Layer::Wing, slab(-0.2, 0.46, 0.16, 0.32, 0.04), Role::Silhouette);
  b.part(Layer::Armour, slab(-0.2, 0.22, 0.08, 0.03));
  engineBlock(b, -0.2, -0.44, 0, 0.12);
  b.tubeLines[kFore] = {spot({0.3, 0})};
  // The cannons at y ±0.24 sit midway across the wing's 0.16 to 0.32.
  b.cannonLines[kFore] = {spot({0.36, 0.24}), spot({0.36, -0.24})};
  return b;
}

Blueprint frigate() {
  Blueprint b{"torvane.frigate", kTorvane, 0.52, 2901};
  b.part(Layer::Hull, slab(-0.44, 0.3, 0.18, 0.04), Role::Silhouette);
  // The narrower bow block overlaps the main hull from 0.2 to 0.3 and carries the fore tube at
  // 0.4.
  b.part(Layer::Hull, slab(0.2, 0.47, 0.11, 0.04), Role::Silhouette);
  b.part(Layer::Armour, slab(-0.2, 0.24, 0.1, 0.03), Role::Detail);
  b.part(Layer::Deck, slab(-0.12, 0.06, 0.05, 0.015));
  hazardBand(b, 0.47, 0.05, 0.1);
  engineBlock(b, -0.22, -0.47, 0, 0.15);
  b.pairedSeam({{0.28, 0.12}, {-0.2, 0.12}});
  b.pairedWindows({{0.1, 0.14}, {0.02, 0.14}});
  b.tubeLines[kFore] = {spot({0.4, 0})};
  b.cannonLines[kFore] = {spot({0.25, 0.14}), spot({0.25, -0.14})};
  // The aft cannon sits on the keel at -0.14, inside the armour slab.
  b.cannonLines[kAft] = {spot({-0.14, 0.0})};
  return b;
}

Blueprint destroyer() {
  Blueprint b{"torvane.destroyer", kTorvane, 0.56, 3001};
  b.part(Layer::Hull, slab(-0.44, 0.36, 0.15, 0.04), Role::Silhouette);
  b.part(Layer::Hull, slab(0.3, 0.47, 0.1, 0.04), Role::Silhouette);
  b.pair(Layer::Wing, slab(-0.08, 0.24, 0.13, 0.27, 0.04), Role::Silhouette);
  b.pair(Layer::Armour, slab(-0.04, 0.2, 0.16, 0.25, 0.02));
  b.part(Layer::Armour, slab(-0.24, 0.28, 0.09, 0.03), Role::Detail);
  b.part(Layer::Deck, slab(-0.14, 0.04, 0.05, 0.015));
  hazardBand(b, 0.47, 0.05, 0.09);
  b.pairedMarking(box(0.2, 0.16, 0.235, 0.25));
  // Two engines sit abreast at keel ±0.075, each 0.07 half wide, so they span y 0.005 to 0.145 and
  // leave a 0.01 gap on the keel.
  engineBlock(b, -0.26, -0.47, 0.075, 0.07);
  engineBlock(b, -0.26, -0.47, -0.075, 0.07);
  b.pairedSeam({{0.3, 0.12}, {-0.26, 0.12}});
  b.tubeLines[kFore] = {spot({0.44, 0.05}), spot({0.44, -0.05})};
  b.cannonLines[kFore] = {spot({0.16, 0.205}), spot({0.16, -0.205})};
  b.flankCannons(spot({0.02, 0.215}));
  return b;
}

Blueprint cruiser() {
  Blueprint b{"torvane.cruiser", kTorvane, 0.52, 3101};
  // The fore and aft hull blocks (0.06 to 0.47 and -0.47 to -0.16) are joined only by a narrow
  // spine of half width 0.05 and by girders at y ±0.14.
  b.part(Layer::Hull, slab(0.06, 0.47, 0.2, 0.06), Role::Silhouette);
  b.part(Layer::Hull, slab(-0.47, -0.16, 0.2, 0.04), Role::Silhouette);
  b.part(Layer::Wing, slab(-0.2, 0.1, 0.05, 0.01), Role::Silhouette);
  b.pairedGirder({{0.1, 0.14}, {-0.2, 0.14}, 0.08});
  b.part(Layer::Armour, slab(0.12, 0.42, 0.13, 0.04), Role::Detail);
  b.part(Layer::Deck, slab(0.16, 0.3, 0.06, 0.02));
  b.part(Layer::Armour, slab(-0.4, -0.2, 0.12, 0.02), Role::Detail);
  hazardBand(b, 0.47, 0.04, 0.14);
  b.pairedMarking(box(-0.2, 0.17, -0.17, 0.2));
  // The engine sterns at -0.48 stand 0.01 behind the aft block's -0.47.
  engineBlock(b, -0.36, -0.48, 0.11, 0.07);
  engineBlock(b, -0.36, -0.48, -0.11, 0.07);
  b.pairedSeam({{0.44, 0.16}, {0.1, 0.16}});
  b.pairedWindows({{0.36, 0.1}, {0.3, 0.1}, {0.24, 0.1}});
  b.tubeLines[kFore] = {spot({0.44, 0.07}), spot({0.44, -0.07})};
  b.tubeLines[kAft] = {spot({-0.44, 0})};
  b.cannonLines[kFore] = {line({0.38, -0.1}, {0.38, 0.1})};
  b.cannonLines[kAft] = {spot({-0.3, 0})};
  b.flankCannons(line({0.32, 0.175}, {0.12, 0.175}));
  b.pairedBeams(spot({-0.28, 0.16}));
  return b;
}

Blueprint carrier() {
  Blueprint b{"torvane.carrier", kTorvane, 0.66, 3201};
  b.part(Layer::Hull, slab(-0.44, 0.42, 0.11, 0.04), Role::Silhouette);
  b.pair(Layer::Hull, slab(-0.38, 0.36, 0.17, 0.31, 0.03), Role::Silhouette);
  // Girders tie the side hulls (y 0.17 to 0.31) to the main hull, which is 0.11 half wide; a span
  // of 0.08 over a width of 0.06 rounds to a single bay in paintGirder.
  for (double x : {0.14, -0.18}) b.pairedGirder({{x, 0.1}, {x, 0.18}, 0.06});
  b.pair(Layer::Recess, box(0.22, 0.205, 0.36, 0.275));
  b.pair(Layer::Deck, slab(-0.3, 0.2, 0.2, 0.28, 0.01));
  b.pairedMarking(box(0.2, 0.2, 0.22, 0.28));
  b.pairedSeam({{0.18, 0.24}, {-0.28, 0.24}});
  b.part(Layer::Armour, slab(-0.3, 0.3, 0.07, 0.03), Role::Detail);
  b.part(Layer::Deck, slab(-0.2, 0.0, 0.04, 0.01));
  hazardBand(b, 0.42, 0.03, 0.08);
  engineBlock(b, -0.3, -0.47, 0, 0.08);
  // The side engines sit at y ±0.24, on the side hulls.
  engineBlock(b, -0.28, -0.41, 0.24, 0.06);
  engineBlock(b, -0.28, -0.41, -0.24, 0.06);
  b.tubeLines[kFore] = {spot({0.4, 0.04}), spot({0.4, -0.04})};
  b.tubeLines[kAft] = {spot({-0.4, 0.09}), spot({-0.4, -0.09})};
  b.cannonLines[kFore] = {spot({0.3, 0.085}), spot({0.3, -0.085})};
  b.cannonLines[kAft] = {spot({-0.32, 0.085}), spot({-0.32, -0.085})};
  b.flankCannons(line({0.24, 0.295}, {-0.24, 0.295}));
  b.pairedBeams(line({0.16, 0.085}, {-0.16, 0.085}));
  return b;
}

Blueprint battleship() {
  Blueprint b{"torvane.battleship", kTorvane, 0.6, 3301};
  b.part(Layer::Hull, slab(-0.45, 0.32, 0.23, 0.05), Role::Silhouette);
  // A wedge bow, 0.1 across at the 0.48 tip and 0.32 across where it meets the hull at 0.3.
  b.part(Layer::Hull, {{0.48, -0.05}, {0.48, 0.05}, {0.3, 0.16}, {0.3, -0.16}}, Role::Silhouette);
  b.pair(Layer::Wing, slab(-0.12, 0.16, 0.2, 0.29, 0.03), Role::Silhouette);
  b.part(Layer::Armour, slab(-0.36, 0.26, 0.16, 0.04), Role::Detail);
  b.part(Layer::Deck, slab(-0.24, 0.06, 0.08, 0.02), Role::Detail);
  b.part(Layer::Deck, slab(-0.16, -0.04, 0.04, 0.01));
  // The hazard marking follows the wedge's sides back to x 0.42, where the wedge reaches 0.05 +
  // 0.11 × (0.06 / 0.18) ≈ 0.087 either side.
  b.markings.push_back({{0.48, -0.05}, {0.48, 0.05}, {0.42, 0.087}, {0.42, -0.087}});
  b.pairedMarking(box(0.12, 0.2, 0.15, 0.29));
  // Three engines at keel 0 and ±0.16, each with half width 0.07, reach y ±0.23, the hull's own
  // half width.
  engineBlock(b, -0.3, -0.47, 0.0, 0.07);
  engineBlock(b, -0.3, -0.47, 0.16, 0.07);
  engineBlock(b, -0.3, -0.47, -0.16, 0.07);
  for (double x : {0.16, 0.0, -0.2}) b.pairedSeam({{x, 0.17}, {x, 0.225}});
  b.pairedWindows({{0.2, 0.12}, {0.12, 0.12}, {0.04, 0.12}, {-0.04, 0.12}});
  b.tubeLines[kFore] = {spot({0.44, 0}), spot({0.36, 0.1}), spot({0.36, -0.1})};
  b.tubeLines[kAft] = {spot({-0.42, 0.235}), spot({-0.42, -0.235})};
  b.cannonLines[kFore] = {line({0.26, -0.19}, {0.26, 0.19})};
  b.cannonLines[kAft] = {spot({-0.34, 0.08}), spot({-0.34, -0.08})};
  b.flankCannons(line({0.12, 0.26}, {-0.36, 0.2}));
  b.pairedBeams(line({0.2, 0.06}, {-0.22, 0.12}));
  return b;
}

Blueprint transport() {
  Blueprint b{"torvane.transport", kTorvane, 0.5, 3601};
  b.part(Layer::Hull, slab(0.24, 0.46, 0.13, 0.04), Role::Silhouette);
  b.part(Layer::Hull, slab(-0.47, -0.28, 0.15, 0.03), Role::Silhouette);
  b.part(Layer::Wing, slab(-0.3, 0.26, 0.05, 0.01), Role::Silhouette);
  // A single keel girder from 0.26 to -0.3 with width 0.07, whose span of 0.56 gives 8 bays.
  b.girders.push_back({{0.26, 0}, {-0.3, 0}, 0.07});
  // Cargo pods 0.14 long, centred at x 0.14, -0.04 and -0.22, reaching from y 0.06 to 0.2, are
  // added as Silhouette parts.
  for (double x : {0.14, -0.04, -0.22})
    b.pair(Layer::Armour, slab(x - 0.07, x + 0.07, 0.06, 0.2, 0.02), Role::Silhouette);
  b.part(Layer::Deck, slab(0.3, 0.42, 0.08, 0.02));
  hazardBand(b, 0.46, 0.04, 0.09);
  engineBlock(b, -0.34, -0.48, 0, 0.1);
  b.pairedWindows({{0.38, 0.05}});
  return b;
}

Blueprint dreadnought() {
  Blueprint b{"torvane.dreadnought", kTorvane, 0.62, 3701};
  b.part(Layer::Hull, slab(0.3, 0.48, 0.29, 0.05), Role::Silhouette);
  b.part(Layer::Hull, slab(-0.46, -0.14, 0.26, 0.05), Role::Silhouette);
  b.part(Layer::Wing, slab(-0.16, 0.32, 0.1, 0.01), Role::Silhouette);
  b.pairedGirder({{0.32, 0.19}, {-0.16, 0.19}, 0.07});
  b.pair(Layer::Armour, slab(0.0, 0.16, 0.12, 0.26, 0.02));
  b.part(Layer::Armour, slab(-0.1, 0.28, 0.07, 0.02), Role::Detail);
  b.part(Layer::Armour, slab(0.32, 0.45, 0.2, 0.03), Role::Detail);
  b.part(Layer::Armour, slab(-0.42, -0.16, 0.18, 0.03), Role::Detail);
  b.part(Layer::Deck, slab(-0.36, -0.2, 0.08, 0.02), Role::Detail);
  b.part(Layer::Deck, slab(-0.31, -0.25, 0.04, 0.01));
  hazardBand(b, 0.48, 0.035, 0.26);
  b.pairedMarking(box(0.3, 0.22, 0.33, 0.285));
  // Four engines, one block either side for each keel, spanning y 0.01 to 0.12 and 0.14 to 0.25,
  // within the aft hull's 0.26 half width.
  for (double keel : {0.065, 0.195}) {
    engineBlock(b, -0.36, -0.48, keel, 0.055);
    engineBlock(b, -0.36, -0.48, -keel, 0.055);
  }
  b.pairedSeam({{0.46, 0.24}, {0.32, 0.24}});
  b.pairedSeam({{-0.18, 0.22}, {-0.44, 0.22}});
  b.pairedWindows({{0.42, 0.1}, {0.42, 0.06}, {0.42, 0.02}});
  // The fore tubes and cannons are lines across the bow, at y ±0.2 and ±0.24.
  b.tubeLines[kFore] = {line({0.46, -0.2}, {0.46, 0.2})};
  b.tubeLines[kAft] = {line({-0.42, -0.12}, {-0.42, 0.12})};
  b.flankTubes(line({0.44, 0.27}, {0.34, 0.27}));
  b.cannonLines[kFore] = {line({0.38, -0.24}, {0.38, 0.24})};
  b.cannonLines[kAft] = {line({-0.28, -0.13}, {-0.28, 0.13})};
  b.flankCannons(line({0.14, 0.235}, {0.02, 0.235}));
  b.flankCannons(line({-0.18, 0.235}, {-0.42, 0.235}));
  b.pairedBeams(line({0.26, 0.09}, {-0.08, 0.09}));
  return b;
}

}  // namespace

std::vector<Blueprint> torvaneBlueprints() {
  // Eight designs, returned in the order listed here.
  return {frigate(), destroyer(), cruiser(), carrier(), battleship(), fighter(), transport(), dreadnought()};
}

}  // namespace vx::assetgen::ships::warrior
