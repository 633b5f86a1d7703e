// Concord cruisers: the line's workhorses, each with its own mission fit.
#include "assetgen/ships/hulls_concord_fleet.h"

namespace vx::assetgen::ships::concord::fleet {

// A long arrowhead on swept fins with one pair of pods.
Blueprint lightCruiser() {
  Blueprint b;
  b.aspect = 0.5;
  // The swept fin leaves the spine at (0.06, 0.07), has a flat tip at y 0.235 from x -0.24 to
  // -0.32, and rejoins the spine at (-0.26, 0.065).
  b.add(Plate{mirrored({{0.5, 0}, {0.4, 0.04}, {0.26, 0.08}, {0.14, 0.095}, {0.06, 0.07}, {-0.14, 0.2},
                        {-0.24, 0.235}, {-0.32, 0.235}, {-0.28, 0.12}, {-0.26, 0.065}, {-0.4, 0.06},
                        {-0.44, 0.035}, {-0.44, 0}}),
              Tone::Panel, 0.03, 0.035});
  addTrimPair(b, {{0.05, 0.08}, {-0.14, 0.195}, {-0.24, 0.23}}, 0.012);
  // Pods at y ±0.15 with radius 0.035 put the trim band at x = -0.08 - 0.077 = -0.157.
  addPods(b, -0.08, -0.46, 0.15, 0.035);
  b.add(Plate{mirrored({{0.46, 0}, {0.38, 0.035}, {0.24, 0.065}, {0.14, 0.075}, {0.06, 0.05}, {-0.36, 0.04},
                        {-0.4, 0}}),
              Tone::Hull, 0.04, 0.04, Trace::Detail});
  b.add(Plate{mirrored({{0.04, 0}, {0.0, 0.022}, {-0.3, 0.022}, {-0.34, 0}}), Tone::Panel, 0.02, 0.02,
              Trace::Detail});
  addTrimPair(b, {{0.47, 0.01}, {0.38, 0.04}, {0.24, 0.07}}, 0.012);
  addBridge(b, {0.18, 0}, 0.045, 0.025);
  addWindowRows(b, 0.0, -0.26, 0.035, 7);
  addNavLights(b, {-0.31, 0.228});
  b.tubes(kFore, {at({0.36, 0.035}), at({0.36, -0.035})});
  b.tubes(kAft, {at({-0.41, 0})});
  b.cannons(kFore, {at({0.26, 0.05}), at({0.26, -0.05})});
  // Five beam mounts: one each side of the spine at x 0.06, one at each fin tip, and one on the
  // keel aft.
  b.beams({at({0.06, 0.06}), at({0.06, -0.06}), at({-0.22, 0.215}), at({-0.22, -0.215}), at({-0.32, 0})});
  b.engines = {Vec2{-0.46, 0.15}, {-0.42, 0}, {-0.46, -0.15}};
  return b;
}

// Broad swept fins with pods at their tips and a second pair at the stern.
Blueprint heavyCruiser() {
  Blueprint b;
  b.aspect = 0.5;
  b.add(Plate{mirrored({{0.5, 0}, {0.42, 0.035}, {0.3, 0.075}, {0.18, 0.1}, {0.1, 0.095}, {0.04, 0.075},
                        {-0.14, 0.2}, {-0.3, 0.215}, {-0.34, 0.19}, {-0.22, 0.075}, {-0.4, 0.075}, {-0.45, 0.06},
                        {-0.45, 0}}),
              Tone::Panel, 0.025, 0.03});
  addTrimPair(b, {{0.03, 0.085}, {-0.14, 0.195}}, 0.012);
  // The fin-tip pods sit at y ±0.2 and the inner pods at ±0.085. With radii 0.032 and 0.03, their
  // trim bands fall at x ≈ -0.130 and -0.246.
  addPods(b, -0.06, -0.44, 0.2, 0.032);
  addPods(b, -0.18, -0.46, 0.085, 0.03);
  b.add(Plate{mirrored({{0.44, 0}, {0.3, 0.05}, {0.18, 0.07}, {0.1, 0.062}, {0.02, 0.05}, {-0.36, 0.045},
                        {-0.4, 0}}),
              Tone::Hull, 0.04, 0.04, Trace::Detail});
  b.add(Plate{mirrored({{0.08, 0}, {0.02, 0.028}, {-0.32, 0.028}, {-0.36, 0}}), Tone::Panel, 0.025, 0.02,
              Trace::Detail});
  addTrimPair(b, {{0.47, 0.012}, {0.3, 0.068}, {0.18, 0.092}}, 0.01);
  b.add(Stripe{{{0.06, 0}, {-0.34, 0}}, Tone::Trim, 0.01});
  addBridge(b, {0.2, 0}, 0.04, 0.024);
  addWindowRows(b, -0.0, -0.3, 0.04, 8);
  addNavLights(b, {-0.33, 0.2});
  b.tubes(kFore, {at({0.36, 0.035}), at({0.36, -0.035})});
  b.tubes(kAft, {at({-0.42, 0.03}), at({-0.42, -0.03})});
  b.cannons(kFore, {at({0.27, 0.058}), at({0.27, -0.058})});
  b.sideCannons(at({0.08, 0.07}));
  b.beamPair({{0.14, 0.082}, {0.2, 0.075}});
  b.beamPair({{-0.14, 0.18}, {-0.24, 0.19}});
  b.beams({{{-0.16, 0}, {-0.3, 0}}});
  // All three engine points sit at x -0.44, although the pod nozzles are at -0.44 and -0.46; the
  // points are not derived from the pods.
  b.engines = {Vec2{-0.44, 0.2}, {-0.44, 0}, {-0.44, -0.2}};
  return b;
}

// A hospital ship: two big rounded ward modules either side of the spine.
Blueprint support() {
  Blueprint b;
  b.aspect = 0.5;
  b.add(Plate{mirrored({{0.48, 0}, {0.44, 0.045}, {0.34, 0.06}, {-0.3, 0.06}, {-0.36, 0.15}, {-0.45, 0.16},
                        {-0.46, 0.06}, {-0.46, 0}}),
              Tone::Panel, 0.03, 0.03});
  addPods(b, -0.2, -0.46, 0.1, 0.035);
  // The two ward modules are capsules centred at y ±0.145, running from x 0.3 to -0.16 with radius
  // 0.085. The trim stripes at x 0.22 and -0.08 cross them from y 0.07 to 0.22.
  b.addPair({capsule(0.3, -0.16, 0.145, 0.085), Tone::Hull, 0.08, 0.07});
  for (const double x : {0.22, -0.08}) addTrimPair(b, {{x, 0.07}, {x, 0.22}}, 0.02);
  // The ward emblem: a blue ring on each module.
  for (const double side : {1.0, -1.0}) {
    // Together with the 0.04 Trim disc, this 0.022 Hull disc leaves a band 0.018 wide. Both are
    // centred on the module line, y ±0.145.
    b.add(Plate{ellipse({0.07, 0.145 * side}, 0.04, 0.04, 16), Tone::Trim, 0.01, 0.01, Trace::None});
    b.add(Plate{ellipse({0.07, 0.145 * side}, 0.022, 0.022, 12), Tone::Hull, 0.005, 0.01, Trace::None});
  }
  b.add(Plate{mirrored({{0.44, 0}, {0.34, 0.04}, {-0.34, 0.04}, {-0.38, 0}}), Tone::Hull, 0.05, 0.04,
              Trace::Detail});
  addBridge(b, {0.2, 0}, 0.05, 0.026);
  // The windows run along the modules at y ±0.2 rather than on the spine: eight each side from x
  // 0.26 to -0.1, about 0.045 apart.
  addWindowRows(b, 0.26, -0.1, 0.2, 8);
  addNavLights(b, {-0.44, 0.15});
  b.tubes(kFore, {at({0.42, 0})});
  b.cannons(kFore, {at({0.32, 0})});
  b.beams({at({0.07, 0.2}), at({0.07, -0.2}), at({-0.36, 0.12}), at({-0.36, -0.12})});
  b.engines = {Vec2{-0.46, 0.1}, {-0.46, 0}, {-0.46, -0.1}};
  return b;
}

// A broad hull whose flank galleries bristle with point-defence turrets.
Blueprint defenceCruiser() {
  Blueprint b;
  b.aspect = 0.54;
  b.add(Plate{mirrored({{0.5, 0}, {0.4, 0.06}, {0.3, 0.16}, {0.2, 0.2}, {-0.2, 0.2}, {-0.3, 0.15}, {-0.38, 0.14},
                        {-0.45, 0.1}, {-0.45, 0}}),
              Tone::Panel, 0.03, 0.03});
  b.addPair({{{0.26, 0.12}, {0.16, 0.185}, {-0.18, 0.185}, {-0.26, 0.13}, {-0.1, 0.11}, {0.1, 0.11}},
             Tone::Armour, 0.035, 0.02, Trace::Detail});
  // Gun blisters stand out from the flanks.
  for (const double x : {0.15, -0.02, -0.19}) b.addPair({ellipse({x, 0.2}, 0.05, 0.05, 16), Tone::Armour, 0.05, 0.035});
  b.add(Plate{mirrored({{0.44, 0}, {0.34, 0.06}, {0.2, 0.08}, {-0.34, 0.07}, {-0.4, 0}}), Tone::Hull, 0.05, 0.05,
              Trace::Detail});
  addTrimPair(b, {{0.47, 0.02}, {0.4, 0.065}, {0.3, 0.155}}, 0.012);
  addTrimPair(b, {{0.2, 0.195}, {-0.2, 0.195}}, 0.01);
  b.add(Stripe{{{0.3, 0}, {-0.34, 0}}, Tone::Trim, 0.012});
  addBridge(b, {0.22, 0}, 0.05, 0.03);
  addWindowRows(b, 0.12, -0.28, 0.06, 9);
  // Four small drives across the stern, at y ±0.04 and ±0.085, take the place of pods. The engine
  // entries use the centre and the outer pair.
  for (const double side : {1.0, -1.0})
    for (const double y : {0.04, 0.085}) b.add(Nozzle{{-0.45, y * side}, 0.024});
  b.tubes(kFore, {at({0.42, 0})});
  b.tubes(kAft, {at({-0.42, 0})});
  b.cannons(kFore, {at({0.3, 0.1}), at({0.3, -0.1})});
  // The broadside cannons sit on the fore and aft blister centres (x 0.15 and -0.19, y ±0.2). The
  // middle blister at -0.02 carries the first pair of beams instead.
  b.cannons(kStarboard, {at({0.15, 0.2}), at({-0.19, 0.2})});
  b.cannons(kPort, {at({0.15, -0.2}), at({-0.19, -0.2})});
  b.cannons(kAft, {at({-0.31, 0})});
  b.beams({at({-0.02, 0.2}), at({-0.02, -0.2}), at({0.12, 0.05}), at({0.12, -0.05}), at({-0.24, 0.09}),
           at({-0.24, -0.09})});
  b.engines = {Vec2{-0.45, 0.085}, {-0.45, 0}, {-0.45, -0.085}};
  return b;
}

// A slender long-range hull with a big sensor dish, broad delta fins and
// one heavy drive block instead of pods.
Blueprint explorer() {
  Blueprint b;
  b.aspect = 0.5;
  b.add(Plate{mirrored({{0.5, 0}, {0.44, 0.02}, {0.3, 0.04}, {0.2, 0.07}, {0.02, 0.08}, {-0.14, 0.2},
                        {-0.3, 0.235}, {-0.35, 0.225}, {-0.27, 0.1}, {-0.44, 0.1}, {-0.46, 0.06}, {-0.46, 0}}),
              Tone::Panel, 0.025, 0.03});
  addTrimPair(b, {{0.01, 0.09}, {-0.14, 0.195}, {-0.29, 0.23}}, 0.01);
  b.add(Plate{mirrored({{0.46, 0}, {0.3, 0.028}, {0.18, 0.055}, {-0.3, 0.045}, {-0.32, 0}}), Tone::Hull, 0.04, 0.04,
              Trace::Detail});
  // The drive block is a box from x -0.28 to -0.46 across y ±0.095. Its aft face carries the three
  // nozzles added below.
  b.add(Plate{box(-0.28, -0.095, -0.46, 0.095), Tone::Armour, 0.05, 0.04, Trace::Detail});
  addTrimPair(b, {{-0.3, 0.06}, {-0.3, 0.09}}, 0.02);
  b.add(Stripe{{{0.46, 0}, {0.3, 0}}, Tone::Trim, 0.01});
  b.add(Stripe{{{-0.04, 0}, {-0.26, 0}}, Tone::Trim, 0.01});
  // Centred at x 0.07 with radius 0.075, the dish spans x -0.005 to 0.145 and overhangs the spine
  // plate. The painter gives it rings at 0.45 and 0.75 of the radius and a feed of at least 1 px.
  b.add(Dish{{0.07, 0}, 0.075});
  addBridge(b, {0.24, 0}, 0.035, 0.02);
  addWindowRows(b, -0.06, -0.26, 0.035, 6);
  addNavLights(b, {-0.33, 0.222});
  for (const double y : {-0.06, 0.0, 0.06}) b.add(Nozzle{{-0.46, y}, 0.028});
  b.tubes(kFore, {at({0.36, 0.025}), at({0.36, -0.025})});
  b.tubes(kAft, {at({-0.38, 0.0})});
  b.cannons(kFore, {at({0.3, 0})});
  b.beamPair({{0.18, 0.05}, {-0.06, 0.06}});
  b.beamPair({{-0.12, 0.17}, {-0.26, 0.2}});
  b.engines = {Vec2{-0.46, 0.06}, {-0.46, 0}, {-0.46, -0.06}};
  return b;
}

}  // namespace vx::assetgen::ships::concord::fleet
