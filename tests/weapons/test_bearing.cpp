#include <gtest/gtest.h>

#include "state/bearing.h"

namespace vx {
namespace {

// Screen coordinates: y grows downwards, so +64 steps is straight down.
TEST(Bearing, PointsRoundTheCompassIncludingTheAxes) {
  struct Case {
    double qx, qy;
    double bearing;
  };
  const Case cases[] = {
      {10, 0, 0},   {0, 10, 64},   {-10, 0, 128},   {0, -10, 192},  // the axes, where no quadrant rule applies
      {10, 10, 32}, {-10, 10, 96}, {-10, -10, 160}, {10, -10, 224},
      {0, 0, 0},  // the point itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "towards " << c.qx << ", " << c.qy);
    // The beams' arcsine factor is 0.05 % off 128 / pi, so the diagonals miss by a hair.
    EXPECT_NEAR(bearingTo(500, 300, 500 + c.qx, 300 + c.qy), c.bearing, 0.02);
  }
}

TEST(Bearing, RelativeBearingWrapsIntoOneTurn) {
  EXPECT_DOUBLE_EQ(relativeBearing(10, 250), 16);
  EXPECT_DOUBLE_EQ(relativeBearing(250, 10), 240);
  EXPECT_DOUBLE_EQ(relativeBearing(64, 64), 0);
}

TEST(Bearing, FacingShieldLeavesTheExactBoundariesUnstruck) {
  const std::pair<double, int> cases[] = {
      {0, 1},     {31.9, 1}, {32, 0},    {32.1, 2}, {95.9, 2}, {96, 0},  {96.1, 4},
      {159.9, 4}, {160, 0},  {160.1, 3}, {223.9, 3}, {224, 0}, {224.1, 1}, {255.9, 1},
  };
  for (const auto& [z, arc] : cases) EXPECT_EQ(facingShield(z), arc) << "z " << z;
}

TEST(Bearing, ArcBearingFollowsTheArccosineRule) {
  const std::pair<std::pair<double, double>, double> cases[] = {
      {{0, 10}, 64},    {{-10, 0}, 128}, {{0, -10}, 192}, {{10, 10}, 32},
      {{10, -10}, 224}, {{0, 0}, 0},
      {{10, 0}, 0},  // dead ahead is 0, never a full turn
  };
  for (const auto& [d, bearing] : cases)
    EXPECT_NEAR(arcBearing(d.first, d.second), bearing, 1e-9) << d.first << ", " << d.second;
}

}  // namespace
}  // namespace vx
