/*
 * Drives the bioship beam through bioshipWeapon on ship 2 one tick at a time. The tests check how
 * the beam damages, runs down, recharges and decides to fire. The fixture places a fully charged
 * bioship 200 units west of its target, which faces back so that its bow shield, shield[1], takes
 * every hit. Each test alters the target's layers, the charge or the target's position, then calls
 * tick.
 */
#include <gtest/gtest.h>

#include "state/named_classes.h"
#include "support/game_fixture.h"
#include "weapons/bioship_weapon.h"

namespace vx {
namespace {

// A fully charged bioship (ship 2, away from the screen centre) with its bow
// on ship 3, 200 units east; ship 3 faces back, showing it its bow shield.
class BioshipWeapon : public ::testing::Test {
 protected:
  testing::HeadlessGame game;
  TForm1& form = game.form;

  BioshipWeapon() {
    form.Draw.setMode(1024, 768);
    form.ShipCount = 3;
    Tlod& ship = bioship();
    ship = Tlod(0, 255, 300, 400);
    ship.className = special::kBioship;
    ship.target = 3;
    ship.fireBeams = 1;
    ship.beamMaxCharge[1] = 800;
    ship.beamCharge[1] = 800;
    Tlod& other = target();
    other = Tlod(128, 255, 500, 400);
    other.radius = 30;
    other.hull = other.armour = 1000;
    other.shield.fill(1000);
  }

  Tlod& bioship() { return form.Ships[2]; }
  Tlod& target() { return form.Ships[3]; }
  void tick() { bioshipWeapon(form, 2); }
};

TEST_F(BioshipWeapon, EachTickBurnsOneLayerAndNothingSpillsOver) {
  target().shield[1] = 1;
  target().armour = 1;
  // Each row holds shield[1], armour and hull after one tick. A tick takes 400 from the first
  // layer still above zero, so a layer of 1 ends at -399, and the next layer is untouched until
  // the following tick.
  const double after[][3] = {{-399, 1, 1000}, {-399, -399, 1000}, {-399, -399, 600}};
  for (const auto& left : after) {
    tick();
    EXPECT_EQ(target().shield[1], left[0]);
    EXPECT_EQ(target().armour, left[1]);
    EXPECT_EQ(target().hull, left[2]);
  }
  EXPECT_EQ(target().shield[2] + target().shield[3] + target().shield[4], 3000) << "only the facing is struck";
  EXPECT_DOUBLE_EQ(bioship().beamCharge[1], 800 - 3 * 10);
}

TEST_F(BioshipWeapon, TheDischargeEndsWithTheTargetOrTheCharge) {
  target().shield.fill(0);
  target().armour = 0;
  target().hull = 100;
  tick();
  EXPECT_EQ(target().hull, 0) << "a wreck is left at zero";
  EXPECT_EQ(bioship().bioBeamFiring, 0);

  target().hull = 1e9;
  bioship().beamCharge[1] = 800;
  int ticks = 0;
  // The first tick starts the discharge and is not counted. The 79 further firing ticks make 80 in
  // all, which at 10 a tick spends the 800 charge.
  for (tick(); bioship().bioBeamFiring; tick()) ++ticks;
  EXPECT_EQ(ticks, 79) << "a full charge lasts 80 ticks";
  tick();
  // One tick after the charge runs out, the beam gains maxCharge / 500, which is 1.6 here, on top
  // of the 0 left.
  EXPECT_DOUBLE_EQ(bioship().beamCharge[1], 800 - 80 * 10 + 800 / 500.0) << "then it recharges";
}

TEST_F(BioshipWeapon, ItStartsOnlyOnASeenTargetInTheForwardCone) {
  struct Case {
    const char* what;
    double targetX, targetY;
    int opacity;
    byte sensorVisible;
    bool fires;
  };
  const Case cases[] = {
      {"dead ahead", 500, 400, 255, 0, true},
      {"abeam", 300, 600, 255, 0, false},
      {"cloaked, unseen", 500, 400, 40, 0, false},
      {"cloaked, on sensors", 500, 400, 40, 1, true},
      {"out of range", 2301, 400, 255, 0, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a full, idle beam with no standing order, so one case's firing cannot
    // carry into the next.
    bioship().bioBeamFiring = 0;
    bioship().beamCharge[1] = 800;
    bioship().aiOrder = 0;
    target().x = c.targetX;
    target().y = c.targetY;
    target().opacity = byte(c.opacity);
    target().sensorVisible = c.sensorVisible;
    tick();
    EXPECT_EQ(bioship().bioBeamFiring, c.fires) << c.what;
  }
  // Abeam, the captain is told to bring the bow round.
  target().x = 300, target().y = 600, target().opacity = 255;
  tick();
  EXPECT_EQ(bioship().aiOrder, 10);
  EXPECT_EQ(bioship().aiOrderTimer, 150);
}

}  // namespace
}  // namespace vx
