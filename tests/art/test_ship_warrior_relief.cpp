// Hull reliefs behind the warrior factions' battle sprites: lit from the upper
// left, never keyed out as transparent black, clean black off the hull.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "art/ship_warrior_polygon.h"
#include "art/ship_warrior_relief.h"

namespace vx::art {
namespace {

int brightest(std::uint32_t argb) { return std::max({int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)}); }

std::vector<Point2> square(double left, double top, double size) {
  return {{left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}};
}

constexpr HullMaterial kGrey{{0.5, 0.5, 0.5}, 0, 0};
constexpr LightHalo kNoHalo{0, 1};

TEST(ShipWarriorPolygon, DistancesAreSignedInsideAndMeasuredToTheNearestEdge) {
  const auto box = square(0, 0, 10);
  struct Case {
    Point2 at;
    double expected;
  };
  const Case cases[] = {{{5, 5}, 5}, {{1, 4}, 1}, {{-3, 5}, -3}, {{13, 14}, -5}, {{10, 5}, 0}};
  for (const Case& c : cases) EXPECT_NEAR(signedDistance(box, c.at), c.expected, 1e-12) << c.at.x << "," << c.at.y;

  const std::vector<Point2> bend = {{0, 0}, {10, 0}, {10, 10}};
  EXPECT_NEAR(lineDistance(bend, {5, 3}), 3, 1e-12);
  EXPECT_NEAR(lineDistance(bend, {13, 5}), 3, 1e-12);
  EXPECT_NEAR(lineDistance(bend, {14, 13}), 5, 1e-12);
}

TEST(ShipWarriorRelief, RaisedPlateIsLitFromTheUpperLeftAndTheRestStaysTransparent) {
  HullRelief relief(40, 40, 1);
  relief.plate(square(8, 8, 24), kGrey, {4, 4});
  ArtImage image(40, 40);
  relief.render(image, kNoHalo);
  EXPECT_GT(brightest(image.argb(10, 20)), brightest(image.argb(29, 20)) + 40);  // left rim over right
  EXPECT_GT(brightest(image.argb(20, 10)), brightest(image.argb(20, 29)) + 40);  // top rim over bottom
  for (const auto& [x, y] : {std::pair{2, 2}, {37, 20}, {20, 37}}) EXPECT_EQ(image.argb(x, y), 0u) << x << "," << y;
}

TEST(ShipWarriorRelief, DarkestHullStaysVisibleInsteadOfTurningTransparent) {
  HullRelief relief(30, 30, 2);
  relief.plate(square(4, 4, 22), {{0, 0, 0}, 0, 0.5}, {3, 2});
  relief.groove(std::vector<Point2>{{4, 15}, {26, 15}}, 3, 3);
  ArtImage image(30, 30);
  relief.render(image, kNoHalo);
  // Well inside the plate every pixel is opaque and above the game's black key.
  for (int y = 6; y < 24; ++y)
    for (int x = 6; x < 24; ++x) {
      ASSERT_EQ(image.argb(x, y) >> 24, 255u) << x << "," << y;
      ASSERT_GE(brightest(image.argb(x, y)), 14) << x << "," << y;
    }
}

TEST(ShipWarriorRelief, UpperDeckCastsItsShadowDownAndRight) {
  HullRelief relief(60, 60, 3);
  relief.plate(square(5, 5, 50), kGrey, {1, 1});
  relief.plate(square(25, 25, 10), kGrey, {8, 1});
  ArtImage image(60, 60);
  relief.render(image, kNoHalo);
  // Equal flat deck on both sides of the tower: only the far side is shaded.
  EXPECT_LT(brightest(image.argb(38, 38)), brightest(image.argb(21, 21)) - 20);
  EXPECT_EQ(brightest(image.argb(45, 15)), brightest(image.argb(15, 45)));
}

TEST(ShipWarriorRelief, LightsGlowPastTheHullAndFadeToCleanBlack) {
  HullRelief relief(60, 30, 4);
  relief.plate(square(5, 5, 20), kGrey, {2, 1});
  relief.lightSpot({24, 15}, 3, {0.3, 1, 0.5});
  ArtImage image(60, 30);
  relief.render(image, {3, 1.5});
  EXPECT_GT(brightest(image.argb(28, 15)), 11);  // glow spills off the hull, above the black key
  EXPECT_EQ(image.argb(58, 15), 0u);             // far from it: untouched black
  const std::uint32_t core = image.argb(24, 15);
  EXPECT_GT(int(core >> 8 & 255), int(core >> 16 & 255));  // the light keeps its colour
}

}  // namespace
}  // namespace vx::art
