// Kharesh hulls: dark-red bodies thrusting forward between bronze mandibles,
// flanks raked with back-swept spikes, green-yellow drive fire.
#include <numbers>

#include "assetgen/ships/hulls_warrior_factions.h"

namespace vx::assetgen::ships::warrior {

namespace {

constexpr Faction kKharesh = Faction::Kharesh;

// Bronze carapace down the back: forward-pointing chevron plates from `front`
// to `back`, `halfWidth` across, with red hull showing between them and a
// raised rib along the keel.
void carapace(Blueprint& b, double front, double back, double halfWidth, int plates) {
  // Each plate takes one pitch of the span minus a 14% gap, and its outer corners trail its keel
  // point by sweep = 0.6 × halfWidth, which gives the forward chevron. `plates` must be at least
  // 1, and every caller here passes 3 to 6.
  const double pitch = (front - back) / plates, sweep = halfWidth * 0.6, gap = pitch * 0.14;
  for (int i = 0; i < plates; ++i) {
    // For the raider, carapace(b, 0.24, -0.3, 0.075, 3) gives pitch 0.18, sweep 0.045 and gap
    // 0.0252, so plate 0 runs from tip 0.24 to tail 0.0852 and plate 2 from -0.12 to -0.2748. The
    // last tail stops one gap short of `back`, while its swept corners reach -0.3198, past it.
    const double tip = front - i * pitch, tail = tip - pitch + gap;
    b.halves(Layer::Armour, {{tip, 0}, {tip - sweep, halfWidth}, {tail - sweep, halfWidth}, {tail, 0}});
  }
  // The keel rib stops 0.01 inside each end of the carapace.
  b.seams.push_back({{front - 0.01, 0}, {back + 0.01, 0}});
  // These two open polylines trace the carapace's outer edges from the front tip back to back -
  // sweep.
  b.details.push_back({{front, 0}, {front - sweep, halfWidth}, {back - sweep, halfWidth}});
  b.details.push_back({{front, 0}, {front - sweep, -halfWidth}, {back - sweep, -halfWidth}});
}

Blueprint fighter() {
  // Every y in this design stays below half of the 0.7 aspect (the largest is 0.33, at the spike
  // tip), so the outline fits a shape height of 0.7 × length.
  Blueprint b{"kharesh.fighter", kKharesh, 0.7, 4501};
  // The outline starts on the keel at 0.26, behind the mandible tip at 0.47, which leaves a notch
  // at the bow; the point (-0.32, 0.33) after the waist is the back-swept flank spike.
  b.halves(Layer::Hull,
           {{0.26, 0}, {0.47, 0.07}, {0.3, 0.13}, {0.06, 0.14}, {-0.32, 0.33}, {-0.2, 0.13}, {-0.42, 0.09}, {-0.42, 0}},
           Role::Silhouette);
  b.halves(Layer::Armour, {{0.2, 0}, {0.08, 0.06}, {-0.3, 0.06}, {-0.3, 0}}, Role::Detail);
  b.pair(Layer::Armour, {{0.3, 0.05}, {0.45, 0.075}, {0.3, 0.11}, {0.12, 0.11}});
  b.nozzles.push_back({{-0.42, 0}, 0.05});
  b.tubeLines[kFore] = {spot({0.14, 0})};
  // The cannons at y ±0.09 sit within the mandible armour above, which spans y 0.05 to 0.11 at x
  // 0.3.
  b.cannonLines[kFore] = {spot({0.3, 0.09}), spot({0.3, -0.09})};
  return b;
}

Blueprint raider() {
  Blueprint b{"kharesh.raider", kKharesh, 0.6, 4201};
  // The widest point, the spike at (-0.31, 0.29), stays inside the 0.3 limit that the 0.6 aspect
  // sets.
  b.halves(Layer::Hull,
           {{0.28, 0}, {0.44, 0.05}, {0.48, 0.085}, {0.36, 0.12}, {0.18, 0.13}, {0.02, 0.17}, {-0.31, 0.29},
            {-0.2, 0.17}, {-0.36, 0.13}, {-0.44, 0.08}, {-0.44, 0}},
           Role::Silhouette);
  b.pair(Layer::Armour, {{0.3, 0.04}, {0.44, 0.06}, {0.47, 0.085}, {0.36, 0.11}, {0.2, 0.11}});
  carapace(b, 0.24, -0.3, 0.075, 3);
  b.halves(Layer::Deck, {{0.02, 0}, {-0.02, 0.04}, {-0.2, 0.045}, {-0.24, 0}});
  b.pairedSeam({{0.1, 0.06}, {-0.02, 0.15}});
  b.pairedNozzle({-0.44, 0.045}, 0.03);
  // The tubes at (0.41, ±0.075) sit in the mandibles, between the armour's edges at y 0.06 and
  // 0.11.
  b.tubeLines[kFore] = {spot({0.41, 0.075}), spot({0.41, -0.075})};
  b.cannonLines[kFore] = {spot({0.2, 0})};
  b.pairedBeams(spot({-0.14, 0.15}));
  return b;
}

Blueprint hunter() {
  Blueprint b{"kharesh.hunter", kKharesh, 0.52, 4601};
  b.halves(Layer::Hull,
           {{0.36, 0}, {0.48, 0.035}, {0.4, 0.065}, {0.22, 0.065}, {0.12, 0.075}, {0.02, 0.13}, {0.02, 0.085},
            {-0.1, 0.1}, {-0.38, 0.25}, {-0.3, 0.12}, {-0.46, 0.08}, {-0.46, 0}},
           Role::Silhouette);
  b.pair(Layer::Armour, {{0.3, 0.02}, {0.46, 0.036}, {0.4, 0.058}, {0.22, 0.058}});
  // Four plates over 0.66 give pitch 0.165, sweep 0.03 and gap 0.0231.
  carapace(b, 0.3, -0.36, 0.05, 4);
  b.halves(Layer::Deck, {{0.06, 0}, {0.02, 0.03}, {-0.16, 0.035}, {-0.2, 0}});
  b.pairedSeam({{-0.14, 0.1}, {-0.32, 0.2}});
  b.pairedGlow({{-0.2, 0.075}, {-0.34, 0.085}});
  b.pairedNozzle({-0.46, 0.04}, 0.025);
  // One tube sits in each mandible at y ±0.04, and a third sits on the keel at 0.26, behind the
  // bow notch that opens at 0.36.
  b.tubeLines[kFore] = {spot({0.4, 0.04}), spot({0.26, 0}), spot({0.4, -0.04})};
  b.cannonLines[kFore] = {spot({0.12, 0})};
  b.pairedBeams(line({0.04, 0.07}, {-0.24, 0.1}));
  return b;
}

Blueprint transport() {
  Blueprint b{"kharesh.transport", kKharesh, 0.5, 4901};
  b.halves(Layer::Hull, {{0.36, 0}, {0.47, 0.05}, {0.4, 0.1}, {0.2, 0.1}, {-0.3, 0.11}, {-0.44, 0.08}, {-0.44, 0}},
           Role::Silhouette);
  // Cargo holds slung along both flanks, bound with bronze straps.
  b.pair(Layer::Armour, {{0.22, 0.11}, {0.26, 0.17}, {0.22, 0.23}, {-0.3, 0.23}, {-0.34, 0.17}, {-0.3, 0.11}},
         Role::Silhouette);
  // Three straps, each 0.03 wide, at x 0.12, -0.04 and -0.2 cross each hold over its full height,
  // y 0.11 to 0.23.
  for (double x : {0.12, -0.04, -0.2}) b.pairedMarking(box(x - 0.015, 0.11, x + 0.015, 0.23));
  // The seam runs along the middle of the hold at y 0.17 and stops 0.02 short of each end.
  b.pairedSeam({{0.2, 0.17}, {-0.28, 0.17}});
  b.halves(Layer::Armour, {{0.34, 0}, {0.42, 0.05}, {0.38, 0.08}, {0.26, 0.08}, {0.24, 0}});
  carapace(b, 0.2, -0.34, 0.05, 3);
  b.pairedWindows({{0.33, 0.065}});
  b.pairedNozzle({-0.44, 0.05}, 0.025);
  return b;
}

Blueprint battlecruiser() {
  Blueprint b{"kharesh.battlecruiser", kKharesh, 0.56, 4301};
  // Each flank carries two spikes, with tips at (-0.14, 0.27) and (-0.36, 0.27).
  b.halves(Layer::Hull,
           {{0.22, 0}, {0.4, 0.05}, {0.48, 0.08}, {0.42, 0.11}, {0.28, 0.14}, {0.14, 0.12}, {0.04, 0.14},
            {-0.14, 0.27}, {-0.1, 0.16}, {-0.2, 0.17}, {-0.36, 0.27}, {-0.3, 0.15}, {-0.46, 0.12}, {-0.46, 0}},
           Role::Silhouette);
  b.pair(Layer::Armour, {{0.24, 0.03}, {0.4, 0.06}, {0.46, 0.08}, {0.4, 0.1}, {0.26, 0.12}, {0.16, 0.1}});
  carapace(b, 0.2, -0.36, 0.085, 4);
  b.halves(Layer::Deck, {{0.08, 0}, {0.04, 0.04}, {-0.22, 0.05}, {-0.28, 0}});
  b.pairedSeam({{0.02, 0.1}, {-0.12, 0.2}});
  b.pairedSeam({{-0.22, 0.11}, {-0.32, 0.2}});
  b.pairedGlow({{-0.28, 0.11}, {-0.4, 0.105}});
  b.pairedMarking({{0.0, 0.09}, {-0.06, 0.09}, {-0.1, 0.13}, {-0.04, 0.13}});
  b.pairedNozzle({-0.46, 0.06}, 0.035);
  b.tubeLines[kFore] = {spot({0.42, 0.085}), spot({0.2, 0}), spot({0.42, -0.085})};
  b.tubeLines[kAft] = {spot({-0.42, 0})};
  b.cannonLines[kFore] = {spot({0.3, 0.1}), spot({0.3, -0.1})};
  b.pairedBeams(line({0.1, 0.1}, {-0.34, 0.12}));
  return b;
}

Blueprint warship() {
  Blueprint b{"kharesh.warship", kKharesh, 0.6, 4401};
  b.halves(Layer::Hull,
           {{0.26, 0}, {0.44, 0.05}, {0.49, 0.1}, {0.38, 0.15}, {0.22, 0.17}, {0.12, 0.18}, {-0.02, 0.29}, {0.0, 0.2},
            {-0.1, 0.21}, {-0.24, 0.29}, {-0.2, 0.2}, {-0.3, 0.19}, {-0.44, 0.27}, {-0.4, 0.16}, {-0.47, 0.13},
            {-0.47, 0}},
           Role::Silhouette);
  b.pair(Layer::Armour, {{0.28, 0.04}, {0.44, 0.07}, {0.47, 0.1}, {0.38, 0.14}, {0.22, 0.15}, {0.18, 0.09}});
  // Five plates over 0.6 give pitch 0.12, sweep 0.066 and gap 0.0168.
  carapace(b, 0.24, -0.36, 0.11, 5);
  b.halves(Layer::Deck, {{0.12, 0}, {0.06, 0.05}, {-0.24, 0.06}, {-0.3, 0}});
  b.halves(Layer::Deck, {{-0.34, 0}, {-0.34, 0.03}, {-0.42, 0.03}, {-0.42, 0}});
  b.pairedSeam({{0.1, 0.14}, {0.0, 0.24}});
  b.pairedSeam({{-0.12, 0.15}, {-0.22, 0.24}});
  b.pairedSeam({{-0.32, 0.14}, {-0.41, 0.22}});
  b.pairedGlow({{0.02, 0.14}, {-0.3, 0.145}});
  b.pairedMarking({{0.16, 0.11}, {0.08, 0.11}, {0.02, 0.16}, {0.1, 0.16}});
  // A keel nozzle at the 0.47 stern, besides the one that pairedNozzle is given at y 0.09.
  b.nozzles.push_back({{-0.47, 0}, 0.04});
  b.pairedNozzle({-0.47, 0.09}, 0.03);
  // The fore tubes are lines, not spots, running out along each mandible from (0.32, ±0.07) to
  // (0.45, ±0.095).
  b.tubeLines[kFore] = {line({0.32, 0.07}, {0.45, 0.095}), line({0.32, -0.07}, {0.45, -0.095})};
  b.tubeLines[kAft] = {spot({-0.42, 0.2}), spot({-0.42, -0.2})};
  b.cannonLines[kFore] = {spot({0.22, 0.1}), spot({0.22, -0.1})};
  b.flankCannons(spot({-0.14, 0.17}));
  b.pairedBeams(line({0.16, 0.13}, {-0.38, 0.15}));
  return b;
}

Blueprint dreadnought() {
  Blueprint b{"kharesh.dreadnought", kKharesh, 0.62, 5001};
  // The outline starts at the ram tip, 0.49 on the keel, falls back to x 0.3 at y 0.05, then
  // reaches forward again to the mandible at 0.48, which gives the bow three prongs; three flank
  // spikes follow at y 0.3.
  b.halves(Layer::Hull,
           {{0.49, 0}, {0.42, 0.04}, {0.3, 0.05}, {0.44, 0.09}, {0.48, 0.14}, {0.36, 0.18}, {0.2, 0.19}, {0.14, 0.3},
            {0.08, 0.21}, {-0.04, 0.22}, {-0.12, 0.3}, {-0.14, 0.22}, {-0.24, 0.23}, {-0.34, 0.3}, {-0.34, 0.2},
            {-0.44, 0.2}, {-0.48, 0.14}, {-0.48, 0}},
           Role::Silhouette);
  // Armour along the central ram, from its tip back to 0.2.
  b.halves(Layer::Armour, {{0.47, 0}, {0.4, 0.03}, {0.2, 0.04}, {0.2, 0}});
  b.pair(Layer::Armour, {{0.3, 0.07}, {0.44, 0.1}, {0.46, 0.14}, {0.36, 0.17}, {0.2, 0.17}, {0.18, 0.1}});
  // Six plates over 0.58 give pitch about 0.0967, sweep 0.078 and gap about 0.0135.
  carapace(b, 0.2, -0.38, 0.13, 6);
  b.halves(Layer::Deck, {{0.08, 0}, {0.04, 0.06}, {-0.3, 0.07}, {-0.34, 0}});
  b.halves(Layer::Deck, {{-0.06, 0}, {-0.08, 0.03}, {-0.2, 0.03}, {-0.22, 0}});
  for (double x : {0.1, -0.08, -0.26}) b.pairedSeam({{x, 0.15}, {x - 0.06, 0.22}});
  b.pairedSeam({{0.14, 0.05}, {0.14, 0.1}});
  b.pairedGlow({{0.0, 0.16}, {-0.34, 0.165}});
  b.pairedMarking({{0.16, 0.13}, {0.02, 0.13}, {-0.04, 0.18}, {0.1, 0.18}});
  b.pairedNozzle({-0.48, 0.035}, 0.03);
  b.pairedNozzle({-0.48, 0.1}, 0.03);
  b.tubeLines[kFore] = {line({0.28, 0.0}, {0.46, 0}), line({0.36, 0.1}, {0.44, 0.12}),
                        line({0.36, -0.1}, {0.44, -0.12})};
  b.tubeLines[kAft] = {spot({-0.44, 0.17}), spot({-0.44, -0.17})};
  b.flankTubes(spot({0.02, 0.2}));
  b.cannonLines[kFore] = {spot({0.24, 0.12}), spot({0.16, 0}), spot({0.24, -0.12})};
  b.cannonLines[kAft] = {spot({-0.4, 0})};
  b.flankCannons(line({-0.06, 0.2}, {-0.28, 0.2}));
  b.pairedBeams(line({0.18, 0.15}, {-0.42, 0.17}));
  b.pairedBeams(line({0.06, 0.05}, {-0.12, 0.05}));
  return b;
}

// A fortress keep inside a wall of eight spikes, the four square to the axes longest.
Blueprint starbase() {
  Blueprint b{"kharesh.starbase", kKharesh, 1.0, 4801};
  // One eighth of a turn, 45°, and the eight spikes lie i × kEighth apart.
  constexpr double kEighth = std::numbers::pi / 4;
  Path wall;
  for (int i = 0; i < 8; ++i) {
    // Even i (0°, 90°, 180°, 270°) reach 0.49 and odd i reach 0.4; 0.49 stays inside the 0.5 limit
    // that the 1.0 aspect sets.
    const double reach = i % 2 ? 0.4 : 0.49;
    // Each spike adds three points, a base at radius 0.28 with ±0.07 across and a tip at `reach`,
    // so the wall is one 24-point star outline.
    wall.push_back(rotated(Vec2{0.28, -0.07}, i * kEighth));
    wall.push_back(rotated(Vec2{reach, 0}, i * kEighth));
    wall.push_back(rotated(Vec2{0.28, 0.07}, i * kEighth));
  }
  b.part(Layer::Hull, wall, Role::Silhouette);
  Path keep, crown;
  for (int i = 0; i < 8; ++i) {
    // The keep is an octagon of radius 0.2 turned by half an eighth, 22.5°, so its corners fall
    // between the spikes; the crown does the same at radius 0.1.
    keep.push_back(rotated(Vec2{0.2, 0}, (i + 0.5) * kEighth));
    crown.push_back(rotated(Vec2{0.1, 0}, (i + 0.5) * kEighth));
  }
  for (int i = 0; i < 8; ++i) {
    // The armour blade inside each spike ends short of the wall tip: 0.45 against 0.49 and 0.37
    // against 0.4.
    b.part(Layer::Armour, rotated(Path{{0.27, -0.04}, {(i % 2 ? 0.37 : 0.45), 0}, {0.27, 0.04}}, i * kEighth));
    // Seams from 0.21 to 0.27 run from just outside the keep to the spike bases.
    b.seams.push_back(rotated(Path{{0.21, 0}, {0.27, 0}}, i * kEighth));
  }
  b.part(Layer::Armour, keep, Role::Detail);
  b.part(Layer::Deck, crown, Role::Detail);
  Path ring = ellipse({0, 0}, 0.15, 0.15, 24);
  // Repeating the first point closes the ring, so the glow line runs all the way round.
  ring.push_back(ring.front());
  b.glowLines.push_back(ring);
  // With three vents, enginePoints takes these points as the smoke points; the starbase has no
  // nozzles, so with fewer vents all three points would fall at the centre.
  b.smokeVents = {{0.1, 0.1}, {-0.12, 0.04}, {0.02, -0.12}};
  for (int side = 0; side < 4; ++side) {
    // Each side turns a quarter turn further than the last, so sides 0 to 3 fill the four facing
    // slots with the same line turned.
    const double turn = side * 2 * kEighth;
    b.tubeLines[std::size_t(side)] = {rotated(line({0.26, -0.09}, {0.26, 0.09}), turn)};
    b.cannonLines[std::size_t(side)] = {rotated(line({0.18, -0.1}, {0.18, 0.1}), turn)};
  }
  // Eight short beam lines start at 0.3 on each spike's axis and end at 0.4 on the long spikes and
  // 0.35 on the short ones.
  for (int i = 0; i < 8; ++i) b.beamLines.push_back(rotated(line({0.3, 0}, {i % 2 ? 0.35 : 0.4, 0}), i * kEighth));
  return b;
}

}  // namespace

std::vector<Blueprint> khareshBlueprints() {
  // Eight designs, returned in the order listed here rather than by size.
  return {raider(), battlecruiser(), warship(), fighter(), hunter(), starbase(), transport(), dreadnought()};
}

}  // namespace vx::assetgen::ships::warrior
