// Concord stations: a docking hub with four arms, and a ring fortress.
#include "assetgen/ships/hulls_concord_fleet.h"

namespace vx::assetgen::ships::concord::fleet {

// A hub with four docking arms, a pier across each arm's end, and habitat
// pods between the arms.
Blueprint starbase() {
  // The starbase is square, with each arm built once and then rotated for each of the four
  // facings.
  Blueprint b;
  b.aspect = 1.0;
  // kArm is each arm's half-width: the arm runs at y ±0.045 from x 0.12 to 0.35, then the pier
  // widens to ±0.13 out to x 0.44.
  constexpr double kArm = 0.045;
  Polyline arms;
  // All four rotated copies fill one 32-point outline, so each arm's inner end at x 0.12 joins
  // straight onto the next arm; the hub disc of radius 0.17, painted later, covers those joins.
  for (int facing = 0; facing < 4; ++facing)
    for (const Vec2 p : {Vec2{0.12, -kArm}, {0.35, -kArm}, {0.35, -0.13}, {0.44, -0.13}, {0.44, 0.13},
                         {0.35, 0.13}, {0.35, kArm}, {0.12, kArm}})
      arms.push_back(rotated(p, facingTurn(facing)));
  b.add(Plate{arms, Tone::Panel, 0.03, 0.025});
  for (int facing = 0; facing < 4; ++facing) {
    const double angle = facingTurn(facing);
    b.add(Plate{rotated(box(0.35, -0.125, 0.435, 0.125), angle), Tone::Armour, 0.035, 0.02, Trace::Detail});
    b.add(Stripe{rotated(Polyline{{0.16, 0}, {0.34, 0}}, angle), Tone::Trim, 0.012});
    for (const double y : {-0.12, 0.12}) b.add(Lamp{rotated(Vec2{0.43, y}, angle), LampKind::Beacon});
    // The habitat pods sit between the arms on short struts.
    const double diagonal = angle + kQuarterTurn / 2;
    b.add(Plate{rotated(capsule(0.27, 0.12, 0, 0.02), diagonal), Tone::Metal, 0.02, 0.015});
    b.add(Plate{ellipse(rotated(Vec2{0.3, 0}, diagonal), 0.065, 0.065, 20), Tone::Hull, 0.05, 0.045});
    b.add(Plate{ellipse(rotated(Vec2{0.3, 0}, diagonal), 0.035, 0.035, 16), Tone::Panel, 0.02, 0.02,
                Trace::None});
  }
  // Elements are painted in the order they are added, so the hub is stacked outside in: hull 0.17,
  // panel 0.11, a trim ring at 0.14 between their edges, then glass 0.05.
  b.add(Plate{ellipse({0, 0}, 0.17, 0.17, 28), Tone::Hull, 0.05, 0.05});
  b.add(Plate{ellipse({0, 0}, 0.11, 0.11, 24), Tone::Panel, 0.03, 0.03, Trace::Detail});
  b.add(Stripe{closedLoop(ellipse({0, 0}, 0.14, 0.14, 28)), Tone::Trim, 0.01});
  b.add(Plate{ellipse({0, 0}, 0.05, 0.05, 16), Tone::Glass, 0.03, 0.03, Trace::None});
  b.add(Lamp{{0, 0}, LampKind::Beacon});
  for (int facing = 0; facing < 4; ++facing) {
    const double angle = facingTurn(facing);
    // Tubes lie across each pier at x 0.415 and cannons along the arm from 0.18 to 0.33. Beams run
    // along each pod's diagonal from 0.2 to 0.36, passing the pod at 0.3.
    b.tubeLines[facing].push_back(rotated(MountLine{{0.415, -0.1}, {0.415, 0.1}}, angle));
    b.cannonLines[facing].push_back(rotated(MountLine{{0.18, 0}, {0.33, 0}}, angle));
    b.beamLines.push_back(rotated(MountLine{{0.2, 0}, {0.36, 0}}, angle + kQuarterTurn / 2));
  }
  b.engines = {Vec2{-0.08, 0.08}, {0.02, 0}, {-0.08, -0.08}};
  return b;
}

// A ring fortress: a gun ring with a bastion at each facing, spokes to a
// domed citadel at its heart.
Blueprint fortress() {
  Blueprint b;
  b.aspect = 1.0;
  b.add(Plate{annulus(0.4, 0.31, 28), Tone::Panel, 0.04, 0.03});
  // The trim ring at radius 0.355 runs midway between the gun ring's 0.31 and 0.4.
  b.add(Stripe{closedLoop(ellipse({0, 0}, 0.355, 0.355, 40)), Tone::Trim, 0.01});
  for (int facing = 0; facing < 4; ++facing) {
    const double angle = facingTurn(facing);
    b.add(Plate{rotated(capsule(0.34, 0.1, 0, 0.028), angle + kQuarterTurn / 2), Tone::Metal, 0.03, 0.02});
    // A bastion juts out of the ring with a rounded nose.
    Polyline bastion{{-0.11, -0.1}};
    // Seven points turn (0.1, 0) in thirds from a quarter turn one way to a quarter turn the
    // other, making a half circle for the nose; the 3.0 keeps i / 3.0 fractional. After the shift
    // by 0.38, the nose tip reaches x 0.48 and the back point x 0.25.
    for (int i = 0; i <= 6; ++i) bastion.push_back(rotated(Vec2{0.1, 0}, kQuarterTurn * (i / 3.0 - 1)));
    bastion.push_back({-0.11, 0.1});
    bastion.push_back({-0.13, 0});
    bastion = translated(bastion, {0.38, 0});
    b.add(Plate{rotated(bastion, angle), Tone::Armour, 0.06, 0.04});
    b.add(Plate{rotated(box(0.3, -0.06, 0.42, 0.06), angle), Tone::Hull, 0.03, 0.02, Trace::None});
    b.add(Lamp{rotated(Vec2{0.46, 0.06}, angle), LampKind::Beacon});
  }
  b.add(Plate{ellipse({0, 0}, 0.14, 0.14, 28), Tone::Hull, 0.06, 0.06});
  b.add(Plate{ellipse({0, 0}, 0.09, 0.09, 24), Tone::Armour, 0.04, 0.03, Trace::Detail});
  b.add(Plate{ellipse({0, 0}, 0.045, 0.045, 16), Tone::Glass, 0.04, 0.04, Trace::None});
  b.add(Lamp{{0, 0}, LampKind::Beacon});
  for (int facing = 0; facing < 4; ++facing) {
    const double angle = facingTurn(facing);
    // Tubes cross each bastion nose at x 0.44, just inside its tip at 0.48. Beams follow the
    // spokes from 0.16 to 0.3, inside the ring's inner radius of 0.31.
    b.tubeLines[facing].push_back(rotated(MountLine{{0.44, -0.06}, {0.44, 0.06}}, angle));
    b.cannonLines[facing].push_back(rotated(MountLine{{0.34, -0.075}, {0.34, 0.075}}, angle));
    b.beamLines.push_back(rotated(MountLine{{0.16, 0}, {0.3, 0}}, angle + kQuarterTurn / 2));
  }
  b.engines = {Vec2{-0.06, 0.06}, {0.03, 0}, {-0.06, -0.06}};
  return b;
}

}  // namespace vx::assetgen::ships::concord::fleet
