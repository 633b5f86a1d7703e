// Concord escorts: fighters, scouts, frigates, destroyers and the transport.
#include "assetgen/ships/hulls_concord_fleet.h"

namespace vx::assetgen::ships::concord::fleet {

// A delta interceptor: broad swept wings, twin drives, a long canopy.
Blueprint fighter() {
  Blueprint b;
  b.aspect = 0.72;
  // The wing tip reaches y 0.34, broader than any other hull in these files.
  b.add(Plate{mirrored({{0.5, 0}, {0.34, 0.05}, {0.14, 0.08}, {0.02, 0.12}, {-0.18, 0.32}, {-0.3, 0.34},
                        {-0.28, 0.17}, {-0.42, 0.1}, {-0.44, 0}}),
              Tone::Panel, 0.04, 0.05});
  // The painter scales stripe widths by its length with a 1 px floor, so narrow trim collapses on
  // small sprites. At a 40 px length this 0.04 gives 1.6 px, while 0.01 would give 0.4 and be
  // clamped to 1.
  addTrimPair(b, {{0.02, 0.13}, {-0.18, 0.32}}, 0.04);
  b.add(Plate{mirrored({{0.46, 0}, {0.3, 0.045}, {0.0, 0.075}, {-0.3, 0.075}, {-0.42, 0.05}, {-0.42, 0}}), Tone::Hull,
              0.06, 0.07, Trace::Detail});
  addBridge(b, {0.12, 0}, 0.1, 0.04);
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.44, 0.045 * side}, 0.045});
  addNavLights(b, {-0.27, 0.32});
  b.tubes(kFore, {at({0.3, 0})});
  b.cannons(kFore, {at({-0.06, 0.15}), at({-0.06, -0.15})});
  b.engines = {Vec2{-0.43, 0.045}, {-0.43, 0}, {-0.43, -0.045}};
  return b;
}

// A needle with small fins, one big drive and a sensor blister.
Blueprint scout() {
  Blueprint b;
  b.aspect = 0.5;
  b.add(Plate{mirrored({{0.5, 0}, {0.36, 0.03}, {0.16, 0.05}, {-0.06, 0.065}, {-0.2, 0.2}, {-0.3, 0.22},
                        {-0.3, 0.12}, {-0.36, 0.075}, {-0.44, 0.07}, {-0.44, 0}}),
              Tone::Panel, 0.03, 0.04});
  addTrimPair(b, {{-0.07, 0.075}, {-0.2, 0.2}}, 0.025);
  b.add(Plate{mirrored({{0.44, 0}, {0.2, 0.035}, {-0.3, 0.05}, {-0.42, 0.045}, {-0.42, 0}}), Tone::Hull, 0.05,
              0.045, Trace::Detail});
  b.add(Stripe{{{0.4, 0}, {0.26, 0}}, Tone::Trim, 0.02});
  addBridge(b, {0.2, 0}, 0.06, 0.024);
  // The sensor blister is a Glass ellipse on the keel, aft of the bridge, 0.08 by 0.035.
  b.add(Plate{ellipse({-0.1, 0}, 0.08, 0.035, 16), Tone::Glass, 0.03, 0.03, Trace::None});
  // One drive of radius 0.055. The painter floors a nozzle radius at 1.2 px, draws its bell 0.55 r
  // wide by r high, and streams a plume 2.6 r long.
  b.add(Nozzle{{-0.44, 0}, 0.055});
  addNavLights(b, {-0.29, 0.21});
  b.tubes(kFore, {at({0.36, 0})});
  b.beamPair(at({-0.2, 0.16}));
  b.engines = {Vec2{-0.44, 0.03}, {-0.44, 0}, {-0.44, -0.03}};
  return b;
}

// An arrowhead hull on swept fins that carry two engine pods.
Blueprint frigate() {
  Blueprint b;
  b.aspect = 0.62;
  b.add(Plate{mirrored({{0.5, 0}, {0.36, 0.06}, {0.16, 0.13}, {0.04, 0.135}, {0.0, 0.1}, {-0.2, 0.24},
                        {-0.34, 0.25}, {-0.26, 0.075}, {-0.34, 0.075}, {-0.42, 0.05}, {-0.44, 0}}),
              Tone::Panel, 0.03, 0.04});
  addTrimPair(b, {{-0.01, 0.11}, {-0.2, 0.245}}, 0.02);
  // The pods sit on the fin tips at y ±0.25, the outline's widest point, and the outer engine
  // entries use the same y.
  addPods(b, -0.1, -0.46, 0.25, 0.045);
  b.add(Plate{mirrored({{0.44, 0}, {0.3, 0.05}, {0.16, 0.095}, {0.04, 0.095}, {-0.06, 0.055}, {-0.36, 0.05},
                        {-0.4, 0}}),
              Tone::Hull, 0.04, 0.05, Trace::Detail});
  b.add(Stripe{{{0.44, 0}, {-0.38, 0}}, Tone::Trim, 0.02});
  addBridge(b, {0.08, 0}, 0.05, 0.03);
  b.add(Nozzle{{-0.43, 0}, 0.035});
  b.tubes(kFore, {at({0.4, 0})});
  b.cannons(kFore, {at({0.24, 0})});
  b.beamPair(at({-0.12, 0.13}));
  b.engines = {Vec2{-0.46, 0.25}, {-0.43, 0}, {-0.46, -0.25}};
  return b;
}

// Two launcher pods flank the nose, joined to the spine by short wings.
Blueprint strikeFrigate() {
  Blueprint b;
  b.aspect = 0.6;
  b.add(Plate{mirrored({{0.5, 0}, {0.34, 0.05}, {0.2, 0.07}, {0.16, 0.13}, {-0.08, 0.13}, {-0.14, 0.075},
                        {-0.26, 0.09}, {-0.36, 0.22}, {-0.45, 0.22}, {-0.42, 0.08}, {-0.45, 0.05}, {-0.45, 0}}),
              Tone::Panel, 0.03, 0.04});
  // The launcher pods are a capsule pair at y ±0.16 with radius 0.05, running from x 0.36 back to
  // -0.2. Their noses hold the fore tubes at x 0.33.
  b.addPair({capsule(0.36, -0.2, 0.16, 0.05), Tone::Armour, 0.06, 0.05});
  // A trim band crosses each pod at x 0.26, from y 0.115 to 0.205, that is 0.16 ± 0.045.
  addTrimPair(b, {{0.26, 0.115}, {0.26, 0.205}}, 0.03);
  b.add(Plate{mirrored({{0.46, 0}, {0.3, 0.045}, {0.1, 0.06}, {-0.36, 0.05}, {-0.42, 0}}), Tone::Hull, 0.05, 0.05,
              Trace::Detail});
  b.add(Stripe{{{0.42, 0}, {-0.38, 0}}, Tone::Trim, 0.02});
  addBridge(b, {0.16, 0}, 0.06, 0.028);
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.45, 0.028 * side}, 0.03});
  addNavLights(b, {-0.42, 0.205});
  b.tubes(kFore, {at({0.33, 0.16}), at({0.33, -0.16})});
  b.beamPair(at({-0.05, 0.1}));
  b.engines = {Vec2{-0.45, 0.028}, {-0.45, 0}, {-0.45, -0.028}};
  return b;
}

// A cab, a spine of cargo containers and a drive block.
Blueprint transport() {
  Blueprint b;
  b.aspect = 0.5;
  // The Metal plate is the container frame, out to y 0.215. The Hull plate that follows is the cab
  // in front and a spine only 0.04 wide between x 0.28 and -0.34.
  b.add(Plate{mirrored({{0.5, 0}, {0.47, 0.05}, {0.4, 0.085}, {0.3, 0.085}, {0.27, 0.215}, {-0.31, 0.215},
                        {-0.34, 0.1}, {-0.46, 0.1}, {-0.47, 0}}),
              Tone::Metal, 0.03, 0.02});
  b.add(Plate{mirrored({{0.5, 0}, {0.47, 0.05}, {0.4, 0.08}, {0.3, 0.08}, {0.28, 0.04}, {-0.34, 0.04},
                        {-0.36, 0.095}, {-0.45, 0.095}, {-0.46, 0}}),
              Tone::Hull, 0.05, 0.04, Trace::Detail});
  constexpr Tone kCargo[] = {Tone::CargoA, Tone::CargoB, Tone::CargoC};
  // Three containers per side, each 0.17 long and stepping aft by 0.185, which leaves a 0.015 gap.
  // i = 0 spans x 0.25 to 0.08, i = 1 spans 0.065 to -0.105, and i = 2 spans -0.12 to -0.29. Each
  // spans y 0.05 to 0.2 and takes the next cargo tone.
  for (int i = 0; i < 3; ++i) {
    const double fore = 0.25 - i * 0.185;
    b.addPair({box(fore, 0.05, fore - 0.17, 0.2), kCargo[i], 0.05, 0.02, Trace::Detail});
  }
  addBridge(b, {0.42, 0}, 0.045, 0.05);
  b.add(Stripe{{{0.34, -0.04}, {0.34, 0.04}}, Tone::Trim, 0.03});
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.46, 0.05 * side}, 0.035});
  addNavLights(b, {-0.4, 0.09});
  b.engines = {Vec2{-0.46, 0.05}, {-0.46, 0}, {-0.46, -0.05}};
  return b;
}

// A compact arrowhead with its engine pods built into the stern.
Blueprint destroyer() {
  Blueprint b;
  b.aspect = 0.5;
  b.add(Plate{mirrored({{0.5, 0}, {0.38, 0.05}, {0.22, 0.11}, {0.12, 0.115}, {0.04, 0.08}, {-0.16, 0.12},
                        {-0.3, 0.22}, {-0.4, 0.22}, {-0.36, 0.13}, {-0.44, 0.1}, {-0.46, 0}}),
              Tone::Panel, 0.03, 0.04});
  addTrimPair(b, {{-0.17, 0.13}, {-0.3, 0.215}}, 0.02);
  // The pods run from midships (x = 0) to the stern at y ±0.1, so the trim band falls at x =
  // -0.099. Their nozzles at -0.46 line up with the outer engine points.
  addPods(b, 0.0, -0.46, 0.1, 0.045);
  b.add(Plate{mirrored({{0.44, 0}, {0.34, 0.04}, {0.2, 0.075}, {0.08, 0.05}, {-0.36, 0.035}, {-0.4, 0}}), Tone::Hull,
              0.05, 0.045, Trace::Detail});
  addTrimPair(b, {{0.47, 0.01}, {0.38, 0.05}, {0.22, 0.105}}, 0.015);
  b.add(Stripe{{{0.06, 0}, {-0.36, 0}}, Tone::Trim, 0.015});
  addBridge(b, {0.14, 0}, 0.045, 0.025);
  addNavLights(b, {-0.39, 0.21});
  b.tubes(kFore, {at({0.32, 0.05}), at({0.32, -0.05})});
  b.tubes(kAft, {at({-0.42, 0})});
  b.cannons(kFore, {at({0.25, 0})});
  b.beams({at({0.1, 0.085}), at({0.1, -0.085}), at({-0.28, 0})});
  b.engines = {Vec2{-0.46, 0.1}, {-0.44, 0}, {-0.46, -0.1}};
  return b;
}

// Forward-swept wings carry gun pods out level with the bow.
Blueprint patrol() {
  Blueprint b;
  b.aspect = 0.52;
  // The wing sweeps forward: from its root at (-0.02, 0.09), the outline runs out to (0.1, 0.19)
  // and (0.1, 0.235), then back along the trailing edge to (-0.16, 0.2).
  b.add(Plate{mirrored({{0.5, 0}, {0.36, 0.045}, {0.1, 0.06}, {-0.02, 0.09}, {0.1, 0.19}, {0.1, 0.235},
                        {0.0, 0.245}, {-0.16, 0.2}, {-0.3, 0.1}, {-0.42, 0.09}, {-0.45, 0.05}, {-0.45, 0}}),
              Tone::Panel, 0.03, 0.04});
  addTrimPair(b, {{-0.02, 0.1}, {0.09, 0.19}}, 0.015);
  // Gun pods at y ±0.22 run from x 0.24 to -0.08 and carry the fore cannons at (0.2, ±0.22).
  b.addPair({capsule(0.24, -0.08, 0.22, 0.032), Tone::Armour, 0.04, 0.03});
  b.add(Plate{mirrored({{0.44, 0}, {0.3, 0.04}, {0.06, 0.05}, {-0.3, 0.06}, {-0.4, 0.05}, {-0.42, 0}}), Tone::Hull,
              0.05, 0.045, Trace::Detail});
  b.add(Stripe{{{0.4, 0}, {-0.36, 0}}, Tone::Trim, 0.015});
  addBridge(b, {0.14, 0}, 0.05, 0.026);
  addWindowRows(b, 0.0, -0.28, 0.04, 6);
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.45, 0.045 * side}, 0.03});
  // The lamps sit at the wing tips, x -0.06, further forward than on any other hull here.
  addNavLights(b, {-0.06, 0.24});
  b.tubes(kFore, {at({0.38, 0})});
  b.tubes(kAft, {at({-0.41, 0})});
  b.cannons(kFore, {at({0.2, 0.22}), at({0.2, -0.22})});
  b.beams({at({-0.08, 0.13}), at({-0.08, -0.13}), at({-0.3, 0})});
  b.engines = {Vec2{-0.45, 0.045}, {-0.45, 0}, {-0.45, -0.045}};
  return b;
}

// A blunt armoured prow with a launcher bank, stubby wings, pods tucked in.
Blueprint assault() {
  Blueprint b;
  b.aspect = 0.54;
  b.add(Plate{mirrored({{0.45, 0}, {0.45, 0.1}, {0.36, 0.14}, {0.1, 0.15}, {-0.12, 0.26}, {-0.3, 0.26},
                        {-0.26, 0.12}, {-0.4, 0.1}, {-0.44, 0.06}, {-0.44, 0}}),
              Tone::Panel, 0.03, 0.04});
  addTrimPair(b, {{0.08, 0.16}, {-0.12, 0.25}}, 0.015);
  addPods(b, -0.06, -0.46, 0.2, 0.045);
  b.add(Plate{mirrored({{0.26, 0}, {0.2, 0.08}, {-0.36, 0.07}, {-0.4, 0}}), Tone::Hull, 0.05, 0.05, Trace::Detail});
  // The armoured prow runs from the flat face at x 0.46 back to 0.19, out to y 0.125. It holds the
  // three fore tubes at x 0.43 to 0.44.
  b.add(Plate{mirrored({{0.46, 0}, {0.46, 0.09}, {0.38, 0.125}, {0.22, 0.12}, {0.19, 0}}), Tone::Armour, 0.06, 0.03,
              Trace::Detail});
  // A single stripe crosses the whole prow at x 0.36, from y -0.11 to 0.11, rather than a mirrored
  // pair.
  b.add(Stripe{{{0.36, -0.11}, {0.36, 0.11}}, Tone::Trim, 0.02});
  b.add(Stripe{{{0.18, 0}, {-0.36, 0}}, Tone::Trim, 0.015});
  addBridge(b, {0.02, 0}, 0.05, 0.03);
  b.add(Nozzle{{-0.44, 0}, 0.03});
  b.tubes(kFore, {at({0.43, 0.08}), at({0.44, 0}), at({0.43, -0.08})});
  b.cannons(kFore, {at({0.15, 0})});
  b.beams({at({-0.12, 0.15}), at({-0.12, -0.15}), at({-0.32, 0})});
  b.engines = {Vec2{-0.46, 0.2}, {-0.44, 0}, {-0.46, -0.2}};
  return b;
}

}  // namespace vx::assetgen::ships::concord::fleet
