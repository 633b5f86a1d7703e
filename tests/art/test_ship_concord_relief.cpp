// Ship sprites painted as lit relief: the hull must take the light from the
// upper left, stay opaque and never turn the transparent black, and its
// lights must glow out into clean black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "art/ship_concord_relief.h"

namespace vx::art {
namespace {

constexpr int kSize = 40;

int brightness(std::uint32_t argb) {
  return int(std::max({(argb >> 16) & 255u, (argb >> 8) & 255u, argb & 255u}));
}
int alpha(std::uint32_t argb) { return int(argb >> 24); }

// A grey hull filling the whole picture, ready for plates.
ShipRelief greyHull() {
  ShipRelief relief(kSize, kSize);
  cairo_set_source_rgb(relief.colour(), 0.5, 0.5, 0.5);
  cairo_paint(relief.colour());
  return relief;
}

ShipRelief::Path square(double half) {
  return [half](cairo_t* cr) { cairo_rectangle(cr, -half, -half, 2 * half, 2 * half); };
}

ArtImage rendered(ShipRelief& relief) {
  ArtImage sprite(kSize, kSize);
  relief.render(sprite, ReliefLook{});
  return sprite;
}

TEST(ShipConcordRelief, PlatesCatchTheLightOnTheirUpperLeftSlopes) {
  // A raised plate is lit on its left edge and shaded on its right; a sunk
  // one the other way round, as the walls of a pit face the other way.
  for (const double amount : {4.0, -4.0}) {
    ShipRelief relief = greyHull();
    relief.raise(amount, 4, square(10));
    ArtImage sprite = rendered(relief);
    const int leftEdge = brightness(sprite.argb(11, 20)), rightEdge = brightness(sprite.argb(28, 20));
    const int topEdge = brightness(sprite.argb(20, 11)), bottomEdge = brightness(sprite.argb(20, 28));
    if (amount > 0) {
      EXPECT_GT(leftEdge, rightEdge + 20);
      EXPECT_GT(topEdge, bottomEdge + 20);
    } else {
      EXPECT_LT(leftEdge + 20, rightEdge);
      EXPECT_LT(topEdge + 20, bottomEdge);
    }
  }
}

TEST(ShipConcordRelief, TallPartsCastShadowsToTheLowerRight) {
  ShipRelief relief = greyHull();
  relief.raise(10, 1, square(3));
  ArtImage sprite = rendered(relief);
  // The same flat hull, just beyond the block's corners.
  EXPECT_GT(brightness(sprite.argb(14, 14)), brightness(sprite.argb(25, 25)) + 15);
}

TEST(ShipConcordRelief, HullIsOpaqueAndNeverTransparentBlack) {
  ShipRelief relief(kSize, kSize);
  cairo_set_source_rgb(relief.colour(), 0, 0, 0);
  square(10)(relief.colour());
  cairo_fill(relief.colour());
  relief.raise(-6, 2, square(6));  // a deep pit in shadow
  ArtImage sprite = rendered(relief);
  for (const auto& [x, y] : {std::pair{20, 20}, {12, 12}, {27, 27}, {24, 16}}) {
    EXPECT_EQ(alpha(sprite.argb(x, y)), 255) << x << "," << y;
    EXPECT_GE(brightness(sprite.argb(x, y)), 16) << x << "," << y;
  }
  EXPECT_EQ(sprite.argb(3, 3), 0u);  // beyond the hull nothing is painted
}

TEST(ShipConcordRelief, LightsGlowIntoTheBlackAndFadeOutCleanly) {
  ShipRelief relief(kSize, kSize);
  cairo_set_source_rgb(relief.light(), 0.3, 0.7, 1);
  cairo_arc(relief.light(), -10, 0, 1.5, 0, 7);
  cairo_fill(relief.light());
  ArtImage sprite = rendered(relief);
  EXPECT_GT(brightness(sprite.argb(10, 20)), 200);
  EXPECT_GT(brightness(sprite.argb(12, 20)), 0);  // the halo just beyond the lamp itself
  EXPECT_EQ(sprite.argb(35, 35), 0u);
  // Light is stored as light: no pixel is brighter than it is opaque.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) ASSERT_LE(brightness(sprite.argb(x, y)), alpha(sprite.argb(x, y)));
}

}  // namespace
}  // namespace vx::art
