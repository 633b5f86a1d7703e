// Concord capital ships: battleships, the carrier and the fleet flagship.
#include "assetgen/ships/hulls_concord_fleet.h"

namespace vx::assetgen::ships::concord::fleet {

// A siege ship built round a long armoured ram with launchers in its face.
Blueprint siege() {
  Blueprint b;
  b.aspect = 0.46;
  // The half outline starts at the bow point on the keel (0.5, 0), runs down the starboard side
  // and ends back on the keel at the stern. Coordinates are fractions of the painter's length,
  // with larger x toward the bow, since nozzle plumes stream toward smaller x.
  b.add(Plate{mirrored({{0.5, 0}, {0.5, 0.06}, {0.44, 0.075}, {0.12, 0.08}, {0.02, 0.13}, {-0.16, 0.14},
                        {-0.24, 0.21}, {-0.38, 0.215}, {-0.4, 0.14}, {-0.46, 0.11}, {-0.46, 0}}),
              Tone::Panel, 0.025, 0.03});
  addTrimPair(b, {{-0.17, 0.15}, {-0.24, 0.205}}, 0.01);
  addPods(b, -0.2, -0.46, 0.19, 0.035);
  b.add(Plate{mirrored({{0.06, 0}, {0.0, 0.105}, {-0.36, 0.105}, {-0.42, 0}}), Tone::Hull, 0.04, 0.05,
              Trace::Detail});
  // The ram is an Armour plate over the spine, from the keel at x 0.02 to the blunt face at 0.495.
  // Its half-width of 0.068 is what the seams and trim below are sized to.
  b.add(Plate{mirrored({{0.495, 0}, {0.495, 0.055}, {0.42, 0.068}, {0.06, 0.068}, {0.02, 0}}), Tone::Armour, 0.05,
              0.05, Trace::Detail});
  // Three cross seams at y ±0.065 sit just inside the ram's 0.068 half-width. The painter cuts
  // each one in as a groove through a negative raiseLine.
  for (const double x : {0.36, 0.24, 0.12}) b.add(Seam{{{x, -0.065}, {x, 0.065}}});
  addTrimPair(b, {{0.495, 0.058}, {0.42, 0.07}, {0.08, 0.07}}, 0.008);
  b.add(Plate{mirrored({{-0.02, 0}, {-0.06, 0.04}, {-0.32, 0.04}, {-0.36, 0}}), Tone::Panel, 0.03, 0.02,
              Trace::Detail});
  b.add(Stripe{{{-0.04, 0}, {-0.34, 0}}, Tone::Trim, 0.008});
  addBridge(b, {-0.08, 0}, 0.035, 0.022);
  // Ten windows each side, placed at (i + 0.5) / 10 along x 0 to -0.34: the first at -0.017, then
  // one every 0.034.
  addWindowRows(b, -0.0, -0.34, 0.075, 10);
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{-0.46, 0.08 * side}, 0.028});
  addNavLights(b, {-0.37, 0.21});
  b.tubes(kFore, {at({0.47, 0.025}), at({0.47, -0.025}), at({0.4, 0.048}), at({0.4, -0.048})});
  b.tubes(kAft, {at({-0.43, 0.025}), at({-0.43, -0.025})});
  b.cannons(kFore, {at({0.28, 0.04}), at({0.28, -0.04})});
  b.beamPair({{0.0, 0.12}, {-0.14, 0.125}});
  b.beamPair({{-0.26, 0.185}, {-0.36, 0.19}});
  // These engine points are set independently of the Nozzle fittings, so moving a pod or drive
  // means editing this list as well.
  b.engines = {Vec2{-0.46, 0.19}, {-0.46, 0}, {-0.46, -0.19}};
  return b;
}

// A broad arrowhead in stepped decks over two pairs of engine pods.
Blueprint battleship() {
  Blueprint b;
  b.aspect = 0.56;
  b.add(Plate{mirrored({{0.5, 0}, {0.42, 0.05}, {0.26, 0.13}, {0.12, 0.16}, {0.02, 0.14}, {-0.18, 0.26},
                        {-0.32, 0.27}, {-0.3, 0.12}, {-0.42, 0.1}, {-0.46, 0.05}, {-0.46, 0}}),
              Tone::Panel, 0.025, 0.03});
  addTrimPair(b, {{0.0, 0.15}, {-0.18, 0.255}}, 0.01);
  addTrimPair(b, {{0.48, 0.012}, {0.42, 0.05}, {0.26, 0.128}, {0.12, 0.156}}, 0.008);
  // Two pod pairs. The outer pair at y ±0.245 puts its trim band at x = -0.14 - 2.2 × 0.032 ≈
  // -0.210, and the inner pair at ±0.09 puts its band at -0.16 - 0.077 = -0.237. That makes four
  // pod nozzles, though the engines list below holds only three points.
  addPods(b, -0.14, -0.44, 0.245, 0.032);
  addPods(b, -0.16, -0.47, 0.09, 0.035);
  b.add(Plate{mirrored({{0.46, 0}, {0.38, 0.05}, {0.24, 0.1}, {0.1, 0.115}, {-0.04, 0.08}, {-0.38, 0.07},
                        {-0.42, 0}}),
              Tone::Hull, 0.035, 0.04, Trace::Detail});
  b.add(Plate{mirrored({{0.3, 0}, {0.2, 0.045}, {-0.3, 0.045}, {-0.34, 0}}), Tone::Panel, 0.03, 0.03,
              Trace::Detail});
  b.add(Plate{mirrored({{0.06, 0}, {0.02, 0.028}, {-0.14, 0.028}, {-0.16, 0}}), Tone::Hull, 0.03, 0.02,
              Trace::Detail});
  b.add(Stripe{{{0.28, 0}, {0.08, 0}}, Tone::Trim, 0.008});
  b.add(Stripe{{{-0.17, 0}, {-0.32, 0}}, Tone::Trim, 0.008});
  addBridge(b, {0.03, 0}, 0.03, 0.02);
  // Two window runs per flank: five on the forward deck spaced 0.032 apart, then eleven on the
  // after deck spaced about 0.029.
  addWindowRows(b, 0.2, 0.04, 0.09, 5);
  addWindowRows(b, -0.04, -0.36, 0.058, 11);
  addNavLights(b, {-0.31, 0.265});
  b.tubes(kFore, {at({0.42, 0}), at({0.38, 0.045}), at({0.38, -0.045})});
  b.tubes(kAft, {at({-0.44, 0.03}), at({-0.44, -0.03})});
  b.cannons(kFore, {at({0.28, 0.07}), at({0.28, -0.07})});
  b.sideCannons(at({0.02, 0.12}));
  b.beamPair({{0.22, 0.095}, {0.1, 0.11}});
  b.beamPair({{-0.16, 0.22}, {-0.28, 0.24}});
  b.beamPair({{-0.12, 0.058}, {-0.3, 0.058}});
  b.engines = {Vec2{-0.44, 0.245}, {-0.45, 0}, {-0.44, -0.245}};
  return b;
}

// A broad flat hull with a flight deck down each side and the command
// island on the spine between them.
Blueprint carrier() {
  Blueprint b;
  b.aspect = 0.56;
  b.add(Plate{mirrored({{0.5, 0}, {0.44, 0.06}, {0.36, 0.09}, {0.33, 0.24}, {0.26, 0.265}, {-0.34, 0.265},
                        {-0.42, 0.22}, {-0.46, 0.14}, {-0.46, 0}}),
              Tone::Panel, 0.03, 0.03});
  addTrimPair(b, {{0.33, 0.24}, {0.26, 0.262}, {-0.34, 0.262}}, 0.008);
  // from is the aft end and to the fore end, so the painter's edge lights, whose alpha climbs from
  // 0.35 toward 0.85 with t, brighten toward the bow. Each deck is 0.11 wide, with edges at |y|
  // 0.115 and 0.225, inside the 0.265 hull side.
  for (const double side : {1.0, -1.0}) b.add(FlightDeck{{-0.32, 0.17 * side}, {0.31, 0.17 * side}, 0.11});
  b.add(Plate{mirrored({{0.47, 0}, {0.38, 0.06}, {-0.4, 0.06}, {-0.44, 0}}), Tone::Hull, 0.05, 0.05, Trace::Detail});
  b.add(Plate{mirrored({{0.12, 0}, {0.08, 0.04}, {-0.14, 0.04}, {-0.16, 0}}), Tone::Panel, 0.04, 0.025,
              Trace::Detail});
  b.add(Stripe{{{0.42, 0}, {0.14, 0}}, Tone::Trim, 0.008});
  b.add(Stripe{{{-0.18, 0}, {-0.4, 0}}, Tone::Trim, 0.008});
  addBridge(b, {0.07, 0}, 0.03, 0.024);
  addWindowRows(b, 0.3, -0.36, 0.05, 14);
  for (const double side : {1.0, -1.0})
    for (const double y : {0.05, 0.12}) b.add(Nozzle{{-0.46, y * side}, 0.03});
  addNavLights(b, {-0.4, 0.23});
  b.tubes(kFore, {at({0.43, 0.03}), at({0.43, -0.03})});
  b.tubes(kAft, {at({-0.38, 0.22}), at({-0.38, -0.22})});
  b.cannons(kFore, {at({0.34, 0.16}), at({0.34, -0.16})});
  // These side mounts at y 0.245 sit on the strip between a deck's outer edge at 0.225 and the
  // hull side at 0.265.
  b.sideCannons({{0.16, 0.245}, {-0.22, 0.245}});
  b.beamPair({{0.3, 0.07}, {-0.32, 0.07}});
  b.beams({at({-0.38, 0.16}), at({-0.38, -0.16})});
  b.engines = {Vec2{-0.46, 0.12}, {-0.46, 0}, {-0.46, -0.12}};
  return b;
}

// A needle hull on crescent wings, the drives at the wing tips and stern.
Blueprint advanced() {
  Blueprint b;
  b.aspect = 0.52;
  // The outline reaches the wing tip at (-0.36, 0.235), then turns forward and inward through
  // (-0.34, 0.18) and (-0.28, 0.11) before stepping back to the stern. This gives the crescent its
  // curved trailing edge.
  b.add(Plate{mirrored({{0.5, 0}, {0.38, 0.03}, {0.2, 0.06}, {0.06, 0.075}, {-0.06, 0.12}, {-0.16, 0.18},
                        {-0.26, 0.215}, {-0.36, 0.235}, {-0.42, 0.225}, {-0.34, 0.18}, {-0.28, 0.11},
                        {-0.3, 0.07}, {-0.44, 0.06}, {-0.47, 0.035}, {-0.47, 0}}),
              Tone::Panel, 0.025, 0.03});
  addTrimPair(b, {{0.05, 0.085}, {-0.06, 0.125}, {-0.16, 0.185}, {-0.26, 0.22}}, 0.01);
  addPods(b, -0.18, -0.44, 0.225, 0.028);
  b.add(Plate{mirrored({{0.46, 0}, {0.3, 0.035}, {0.12, 0.055}, {-0.36, 0.05}, {-0.42, 0}}), Tone::Hull, 0.04, 0.04,
              Trace::Detail});
  b.add(Plate{mirrored({{0.26, 0}, {0.2, 0.02}, {-0.34, 0.02}, {-0.36, 0}}), Tone::Panel, 0.02, 0.015,
              Trace::Detail});
  addTrimPair(b, {{0.47, 0.008}, {0.3, 0.038}, {0.12, 0.058}}, 0.007);
  addBridge(b, {0.16, 0}, 0.035, 0.02);
  addWindowRows(b, 0.08, -0.34, 0.036, 14);
  // This is the only drive not added by addPods; the pods' two nozzles sit at the wing tips, y
  // ±0.225.
  b.add(Nozzle{{-0.47, 0}, 0.03});
  addNavLights(b, {-0.41, 0.222});
  b.tubes(kFore, {at({0.4, 0}), at({0.34, 0.03}), at({0.34, -0.03})});
  b.sideTubes(at({-0.1, 0.11}));
  b.tubes(kAft, {at({-0.41, 0.045}), at({-0.41, -0.045})});
  b.cannons(kFore, {at({0.24, 0.045}), at({0.24, -0.045})});
  b.sideCannons(at({0.0, 0.07}));
  b.beamPair({{0.14, 0.052}, {0.04, 0.058}});
  b.beamPair({{-0.14, 0.16}, {-0.3, 0.205}});
  b.beamPair({{-0.16, 0.04}, {-0.32, 0.04}});
  b.beams({at({-0.38, 0})});
  b.engines = {Vec2{-0.44, 0.225}, {-0.47, 0}, {-0.44, -0.225}};
  return b;
}

// The fleet flagship: a long stepped arrowhead with forward and aft fins
// over four engine pods.
Blueprint flagship() {
  Blueprint b;
  b.aspect = 0.58;
  // The points (0.0, 0.21) to (0.0, 0.12) form a straight trailing edge on the forward fin, square
  // to the keel. The aft fin then rises from (-0.1, 0.12).
  b.add(Plate{mirrored({{0.5, 0}, {0.44, 0.04}, {0.32, 0.09}, {0.22, 0.12}, {0.16, 0.115}, {0.08, 0.2},
                        {0.0, 0.21}, {0.0, 0.12}, {-0.1, 0.12}, {-0.22, 0.26}, {-0.36, 0.275}, {-0.32, 0.12},
                        {-0.44, 0.1}, {-0.47, 0.06}, {-0.47, 0}}),
              Tone::Panel, 0.025, 0.03});
  addTrimPair(b, {{0.15, 0.125}, {0.08, 0.195}}, 0.008);
  addTrimPair(b, {{-0.11, 0.13}, {-0.22, 0.255}}, 0.008);
  addTrimPair(b, {{0.48, 0.01}, {0.44, 0.04}, {0.32, 0.088}, {0.22, 0.117}}, 0.007);
  addPods(b, -0.18, -0.44, 0.25, 0.03);
  // The inner pods reach x -0.47, level with the outline's stern, while the outer pods stop at
  // -0.44.
  addPods(b, -0.12, -0.47, 0.085, 0.035);
  b.add(Plate{mirrored({{0.47, 0}, {0.4, 0.04}, {0.3, 0.08}, {0.2, 0.095}, {0.1, 0.08}, {-0.4, 0.07}, {-0.44, 0}}),
              Tone::Hull, 0.035, 0.04, Trace::Detail});
  b.add(Plate{mirrored({{0.34, 0}, {0.26, 0.04}, {-0.32, 0.045}, {-0.36, 0}}), Tone::Panel, 0.03, 0.03,
              Trace::Detail});
  b.add(Plate{mirrored({{0.08, 0}, {0.04, 0.03}, {-0.14, 0.03}, {-0.18, 0}}), Tone::Hull, 0.03, 0.02,
              Trace::Detail});
  b.add(Stripe{{{0.32, 0}, {0.1, 0}}, Tone::Trim, 0.007});
  b.add(Stripe{{{-0.19, 0}, {-0.34, 0}}, Tone::Trim, 0.007});
  addBridge(b, {0.05, 0}, 0.03, 0.02);
  addWindowRows(b, 0.24, 0.1, 0.075, 6);
  addWindowRows(b, 0.0, -0.38, 0.058, 14);
  addNavLights(b, {-0.35, 0.27});
  b.tubes(kFore, {at({0.44, 0.022}), at({0.44, -0.022}), at({0.36, 0.062}), at({0.36, -0.062})});
  b.sideTubes(at({0.04, 0.17}));
  b.tubes(kAft, {at({-0.44, 0.035}), at({-0.44, -0.035})});
  b.cannons(kFore, {at({0.26, 0.07}), at({0.26, -0.07})});
  b.sideCannons({{-0.04, 0.1}, {-0.26, 0.1}});
  b.cannons(kAft, {at({-0.38, 0})});
  b.beamPair({{0.2, 0.1}, {0.08, 0.09}});
  b.beamPair({{-0.18, 0.2}, {-0.3, 0.25}});
  b.beamPair({{-0.2, 0.055}, {-0.32, 0.055}});
  b.engines = {Vec2{-0.44, 0.25}, {-0.47, 0}, {-0.44, -0.25}};
  return b;
}

}  // namespace vx::assetgen::ships::concord::fleet
