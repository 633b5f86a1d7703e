/*
 * Checks ship geometry helpers: shipRadius, resetEngineTrails, which sets all 16 trail points of
 * an engine to its engine point, and shipStrength with its fixed values for special classes.
 * Angles count 256 to a full turn.
 */
#include <gtest/gtest.h>

#include "ships/ship_geometry.h"
#include "state/named_classes.h"

namespace vx {
namespace {

TEST(ShipGeometry, RadiusFromTheLargerSideOrTheCubesDiagonal) {
  Tlod ship;
  ship.className = "Whatever class";
  EXPECT_EQ(shipRadius(ship, 60, 41), 40);
  // For the tactical cube, sides of 60 and 80 give a diagonal of 100 and a radius of 50.
  ship.className = std::string(special::kTacticalCube);
  EXPECT_EQ(shipRadius(ship, 60, 80), 50);
}

TEST(ShipGeometry, EngineTrailsStartAtTheEnginePoints) {
  Tlod ship(64, 255, 100, 200);  // bow pointing down the screen
  ship.enginePointRadius[1] = 10;
  // A half turn from heading 64 puts the point 10 above the centre, at (100, 190).
  ship.enginePointAngle[1] = 128;  // straight astern
  resetEngineTrails(ship);
  for (int j = 1; j <= 16; ++j) {
    EXPECT_EQ(ship.trailX[1][j], 100);
    EXPECT_EQ(ship.trailY[1][j], 190);
  }
}

TEST(ShipGeometry, StrengthRoundsOnceAndFixesSpecialClasses) {
  Tlod ship;
  ship.shield[1] = 10.5;
  ship.shield[2] = 10.5;
  // 10.5 + 10.5 = 21, rounded once.
  EXPECT_EQ(shipStrength(ship), 21);
  ship.className = std::string(special::kTessel);
  EXPECT_EQ(shipStrength(ship), 4000000);
  // A className of "TR" also gets a fixed strength of 40.
  ship.className = "TR";
  EXPECT_EQ(shipStrength(ship), 40);
}

}  // namespace
}  // namespace vx
