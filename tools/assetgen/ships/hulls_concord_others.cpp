// Independent yards: patched, lopsided working hulls in rusty teal and grey
// carrying whatever cargo pays, and one sleek experiment.
#include "assetgen/ships/hulls_concord_yards.h"

namespace vx::assetgen::ships::concord {

namespace {

// The experimental frigate: an offset hull with a single outrigger blade
// to starboard and a stub fin to port, lit by short amber seams.
Blueprint experimental() {
  Blueprint b;
  b.aspect = 0.5;
  // The blade hangs off one swept strut.
  b.add(Plate{{{0.1, 0.035}, {0.03, 0.16}, {0.1, 0.165}, {0.3, 0.19}, {0.24, 0.205}, {0.1, 0.22}, {-0.3, 0.225},
               {-0.46, 0.2}, {-0.44, 0.175}, {-0.3, 0.16}, {-0.12, 0.16}, {-0.16, 0.035}},
              Tone::Panel, 0.035, 0.025});
  // The hull spans y −0.225 to 0.04, off the centre line to one side. It is added after the blade,
  // so its top edge at 0.04 covers the strut root at y 0.035.
  b.add(Plate{{{0.5, -0.05}, {0.36, -0.11}, {0.1, -0.14}, {-0.14, -0.14}, {-0.28, -0.22}, {-0.38, -0.225},
               {-0.34, -0.13}, {-0.4, -0.12}, {-0.46, -0.08}, {-0.46, -0.02}, {-0.4, 0.02}, {-0.2, 0.04}, {0.1, 0.04},
               {0.36, 0.01}},
              Tone::Hull, 0.06, 0.07});
  b.add(Plate{{{0.3, -0.05}, {0.1, -0.09}, {-0.34, -0.085}, {-0.34, -0.015}, {0.1, -0.01}}, Tone::Armour, 0.02,
              0.03, Trace::Detail});
  b.add(Seam{{{0.26, -0.05}, {0.06, -0.05}}});
  b.add(Seam{{{-0.12, -0.12}, {-0.36, -0.105}}});
  b.add(Seam{{{0.16, 0.193}, {-0.1, 0.19}}});
  b.add(Plate{ellipse({0.22, -0.05}, 0.06, 0.028, 14), Tone::Glass, 0.025, 0.025, Trace::None});
  b.add(Nozzle{{-0.46, -0.05}, 0.04});
  b.add(Nozzle{{-0.46, 0.2}, 0.022});
  b.add(Lamp{{-0.37, -0.215}, LampKind::Beacon});
  b.add(Lamp{{0.28, 0.19}, LampKind::Beacon});
  // Each weapon kind is split between the hull, near y −0.05 to −0.1, and the blade at y 0.19.
  b.tubes(kFore, {at({0.4, -0.05}), at({0.18, 0.19})});
  b.cannons(kFore, {at({0.1, -0.1}), at({0.0, 0.19})});
  b.beams({at({-0.04, 0.0}), at({-0.24, -0.1}), at({-0.08, 0.12}), at({-0.32, 0.19})});
  // The first two engine points sit on the blade nozzle and the main nozzle; the third, out on the
  // fin by its beacon, has no nozzle.
  b.engines = {Vec2{-0.45, 0.2}, {-0.45, -0.05}, {-0.36, -0.2}};
  return b;
}

// A fixed gun platform: an octagonal deck with a blister at each facing,
// patched over the years, a mast at its centre.
Blueprint platform() {
  Blueprint b;
  b.aspect = 1.0;
  Polyline deck;
  // Seven points per facing make a 28-point deck. The edge from each facing's last point to the
  // next facing's first forms a corner side of the deck.
  for (int facing = 0; facing < 4; ++facing)
    for (const Vec2 p : {Vec2{0.31, -0.19}, {0.35, -0.1}, {0.44, -0.08}, {0.47, 0}, {0.44, 0.08}, {0.35, 0.1},
                         {0.31, 0.19}})
      deck.push_back(rotated(p, facingTurn(facing)));
  b.add(Plate{deck, Tone::Hull, 0.04, 0.03});
  // An eight-point ellipse is an octagon; turning it by a quarter of kQuarterTurn moves its
  // corners by half the angle between them.
  b.add(Plate{rotated(ellipse({0, 0}, 0.25, 0.25, 8), kQuarterTurn / 4), Tone::Armour, 0.03, 0.02, Trace::Detail});
  // Patches and bolted-on boxes, nowhere symmetric.
  b.add(Plate{box(0.08, -0.3, 0.22, -0.2), Tone::Panel, 0.015, 0.01, Trace::None});
  b.add(Plate{box(-0.28, 0.08, -0.18, 0.24), Tone::Panel, 0.015, 0.01, Trace::None});
  b.add(Plate{box(-0.16, -0.2, -0.04, -0.12), Tone::CargoA, 0.04, 0.015, Trace::Detail});
  b.add(Plate{box(0.1, 0.14, 0.2, 0.2), Tone::CargoC, 0.04, 0.015, Trace::Detail});
  b.add(Seam{{{-0.3, -0.05}, {-0.05, -0.3}}});
  b.add(Seam{{{0.05, 0.3}, {0.3, 0.05}}});
  // A hazard stripe crosses each blister at x 0.39, spanning ±0.085, just inside the blister's
  // sides, which are about ±0.09 there.
  for (int facing = 0; facing < 4; ++facing)
    b.add(Stripe{rotated(Polyline{{0.39, -0.085}, {0.39, 0.085}}, facingTurn(facing)), Tone::Hazard, 0.03});
  b.add(Plate{ellipse({0, 0}, 0.09, 0.09, 16), Tone::Metal, 0.06, 0.05});
  b.add(Plate{ellipse({0, 0}, 0.04, 0.04, 12), Tone::Dark, 0.03, 0.02, Trace::None});
  b.add(Lamp{{0, 0}, LampKind::Beacon});
  for (int facing = 0; facing < 4; ++facing) {
    const double angle = facingTurn(facing);
    // For each facing there is a tube at the blister tip at x 0.43 and a cannon further in at
    // 0.33. A beam runs on the diagonal from 0.13 to 0.21, and a beacon sits by the deck corner at
    // (0.31, 0.18).
    b.tubeLines[facing].push_back(rotated(at({0.43, 0}), angle));
    b.cannonLines[facing].push_back(rotated(at({0.33, 0}), angle));
    b.beamLines.push_back(rotated(MountLine{{0.13, 0.13}, {0.21, 0.21}}, angle));
    b.add(Lamp{rotated(Vec2{0.31, 0.18}, angle), LampKind::Beacon});
  }
  b.engines = {Vec2{-0.15, 0.1}, {0.05, -0.05}, {0.12, 0.15}};
  return b;
}

// A mercenary raider: mismatched engine pods and armour boxes welded on.
Blueprint raider() {
  Blueprint b;
  b.aspect = 0.56;
  // The metal struts go first, then the two pods, then the hull, so each later layer covers the
  // earlier ones where they overlap.
  b.add(Plate{box(0.02, 0.06, -0.3, 0.14), Tone::Metal, 0.03, 0.015, Trace::Detail});
  b.add(Plate{box(-0.12, -0.06, -0.3, -0.14), Tone::Metal, 0.03, 0.015, Trace::Detail});
  b.add(Plate{capsule(0.12, -0.46, 0.16, 0.06), Tone::Armour, 0.06, 0.05});
  b.add(Plate{capsule(-0.04, -0.44, -0.16, 0.045), Tone::Panel, 0.05, 0.04});
  // The hull outline bulges out to y −0.17 between x 0.1 and 0.32. The next plate repeats those
  // four points in a cargo tone, so the bulge shows as a box.
  b.add(Plate{{{0.5, 0.0}, {0.38, 0.07}, {0.1, 0.09}, {-0.3, 0.09}, {-0.42, 0.06}, {-0.44, -0.06}, {-0.3, -0.085},
               {0.1, -0.08}, {0.12, -0.17}, {0.32, -0.17}, {0.32, -0.06}, {0.36, -0.06}, {0.46, -0.02}},
              Tone::Hull, 0.05, 0.05});
  b.add(Plate{{{0.32, -0.06}, {0.32, -0.17}, {0.12, -0.17}, {0.1, -0.08}}, Tone::CargoA, 0.06, 0.02, Trace::None});
  b.add(Plate{box(0.04, 0.02, -0.2, 0.08), Tone::Panel, 0.02, 0.01, Trace::None});
  b.add(Plate{box(0.3, -0.04, 0.16, 0.02), Tone::Armour, 0.02, 0.01, Trace::None});
  b.add(Seam{{{0.22, -0.165}, {0.22, -0.07}}});
  b.add(Seam{{{-0.1, -0.08}, {-0.1, 0.09}}});
  b.add(Stripe{{{0.44, -0.02}, {0.34, 0.04}}, Tone::Hazard, 0.02});
  b.add(Plate{ellipse({0.3, 0.01}, 0.045, 0.03, 14), Tone::Glass, 0.02, 0.02, Trace::None});
  b.add(Nozzle{{-0.46, 0.16}, 0.05});
  b.add(Nozzle{{-0.44, -0.16}, 0.035});
  b.add(Nozzle{{-0.44, 0.0}, 0.028});
  b.add(Lamp{{0.26, -0.16}, LampKind::Beacon});
  b.tubes(kFore, {at({0.38, 0.05}), at({0.38, -0.045})});
  b.cannons(kFore, {at({0.22, -0.12}), at({0.06, 0.16})});
  b.cannons(kAft, {at({-0.3, 0.0})});
  b.beams({at({-0.02, 0.05}), at({-0.18, -0.05})});
  b.engines = {Vec2{-0.46, 0.16}, {-0.43, 0}, {-0.44, -0.16}};
  return b;
}

// An armed trader: a cab, a long rack of containers and a heavy drive block.
Blueprint freighter() {
  Blueprint b;
  b.aspect = 0.44;
  // The metal frame reaches y 0.19, but the hull inside it is only 0.035 wide behind the cab,
  // leaving a band for the containers to fill.
  b.add(Plate{mirrored({{0.5, 0}, {0.47, 0.05}, {0.39, 0.075}, {0.33, 0.075}, {0.31, 0.19}, {-0.3, 0.19},
                        {-0.32, 0.11}, {-0.46, 0.11}, {-0.47, 0}}),
              Tone::Metal, 0.03, 0.02});
  b.add(Plate{mirrored({{0.5, 0}, {0.47, 0.05}, {0.39, 0.07}, {0.31, 0.07}, {0.3, 0.035}, {-0.32, 0.035},
                        {-0.34, 0.1}, {-0.45, 0.1}, {-0.46, 0}}),
              Tone::Hull, 0.05, 0.04, Trace::Detail});
  // Containers in whatever colours came aboard; one slot stands empty.
  constexpr Tone kLoad[2][4] = {{Tone::CargoA, Tone::CargoC, Tone::CargoB, Tone::CargoA},
                                {Tone::CargoB, Tone::CargoA, Tone::Panel, Tone::CargoC}};
  // Container i runs back 0.13 from x 0.29 − 0.15i, so i = 0 spans 0.29 to 0.16 and i = 3 spans
  // −0.16 to −0.29, with gaps of 0.02. Each side runs from y 0.045 to 0.18, between the hull and
  // the frame.
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 4; ++i) {
      // Skipping slot 1 on side 1 leaves x 0.14 to 0.01 bare on the negative side, so the frame
      // shows through.
      if (side == 1 && i == 1) continue;
      const double fore = 0.29 - i * 0.15, y = side == 0 ? 1 : -1;
      b.add(Plate{box(fore, 0.045 * y, fore - 0.13, 0.18 * y), kLoad[side][i], 0.045, 0.015, Trace::Detail});
    }
  // The drive block covers x −0.3 to −0.44 and y ±0.1; the hazard stripe at x −0.31 lies just
  // inside its fore edge.
  b.add(Plate{box(-0.3, -0.1, -0.44, 0.1), Tone::Armour, 0.06, 0.03, Trace::Detail});
  b.add(Stripe{{{-0.31, -0.09}, {-0.31, 0.09}}, Tone::Hazard, 0.02});
  b.add(Plate{ellipse({0.43, 0}, 0.035, 0.045, 14), Tone::Glass, 0.02, 0.02, Trace::None});
  for (const double y : {-0.06, 0.0, 0.06}) b.add(Nozzle{{-0.46, y}, 0.03});
  b.add(Lamp{{-0.3, 0.18}, LampKind::Starboard});
  b.add(Lamp{{-0.3, -0.18}, LampKind::Port});
  b.cannons(kFore, {at({0.36, 0})});
  b.sideCannons(at({-0.0, 0.1}));
  b.cannons(kAft, {at({-0.37, 0.06})});
  b.beams({at({0.2, 0}), at({-0.24, 0})});
  b.engines = {Vec2{-0.46, 0.06}, {-0.46, 0}, {-0.46, -0.06}};
  return b;
}

// Each entry pairs a name with the function that builds its blueprint and the livery it is painted
// in; only the experimental frigate has a livery of its own.
constexpr Draft kOthersYard[] = {
    {"others.experimental", experimental, &kExperimentalLivery},
    {"others.platform", platform, &kOthersLivery},
    {"others.raider", raider, &kOthersLivery},
    {"others.freighter", freighter, &kOthersLivery},
};

}  // namespace

// The span views a namespace-scope array, which lives for the whole program.
std::span<const Draft> othersYard() { return kOthersYard; }

}  // namespace vx::assetgen::ships::concord
