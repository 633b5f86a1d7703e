// Shapes the generated pictures are built from: they must end cleanly inside
// their bounds (black is transparent in the game) and be lit the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/fx_light_field.h"
#include "art/fx_nebula.h"
#include "art/fx_noise3.h"
#include "art/fx_planet.h"
#include "art/fx_sparks.h"
#include "art/fx_sun.h"

namespace vx::art {
namespace {

double brightness(const LightField& field, int x, int y) { return maxChannel(field.at(x, y)); }

TEST(EffectsShapes, PlanetIsLitFromTheUpperLeftAndItsNightSideStaysVisible) {
  LightField field(64, 64);
  field.at(0, 0) = {0.3, 0.3, 0.3};  // background far outside the planet
  const Surface grey{[](const Vec3&) { return SurfaceSample{{0.5, 0.5, 0.5}}; }};
  paintPlanet(field, 32, 32, 20, PlanetLook{}, grey);
  EXPECT_GT(brightness(field, 24, 24), 3 * brightness(field, 40, 40));
  EXPECT_DOUBLE_EQ(field.at(0, 0).r, 0.3);
  // Dark but not black once stored: the game turns pixels with no channel
  // above 10 into transparent black, which would show the stars through.
  const std::uint32_t night = field.toImage().argb(44, 44);
  EXPECT_GT(std::max({(night >> 16) & 255, (night >> 8) & 255, night & 255}), 12u);
}

TEST(EffectsShapes, AtmosphereGlowsOnlyOnTheLitSide) {
  LightField field(64, 64);
  const Surface grey{[](const Vec3&) { return SurfaceSample{{0.5, 0.5, 0.5}}; }};
  paintPlanet(field, 32, 32, 20, PlanetLook{.atmosphere = {0.4, 0.6, 1}, .atmosphereDepth = 0.1}, grey);
  // Just outside the limb, up-left and down-right of the centre.
  EXPECT_GT(field.at(16, 16).b, 0.05);
  EXPECT_LT(field.at(47, 47).b, 0.02);
}

TEST(EffectsShapes, NebulaAndSunFadeOutInsideTheirBounds) {
  const NebulaLook look{{0.5, 0.2, 0.7}, {0.2, 0, 0.3}, {0.7, 0.2, 0.5}, {1, 0.7, 1}, 1, 7};
  // No hard edge where the painted ellipse ends.
  for (double angle = 0; angle < 6.28; angle += 0.1)
    EXPECT_LT(maxChannel(nebulaLight(look, std::cos(angle) * 0.99, std::sin(angle) * 0.99)), 1e-3) << angle;
  EXPECT_GT(maxChannel(nebulaLight(look, 0, 0)) + maxChannel(nebulaLight(look, 0.1, 0.1)), 0);

  LightField field(100, 100);
  paintSun(field, 50, 50, 10, 50, {{1, 1, 0.8}, {1, 0.6, 0.2}, {1, 0.7, 0.3}, 2, 0.5, 3});
  EXPECT_GT(brightness(field, 50, 50), 1);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (std::hypot(x + 0.5 - 50, y + 0.5 - 50) >= 50) {  // the corona is gone by `extent`
        EXPECT_EQ(brightness(field, x, y), 0) << x << "," << y;
      }
}

TEST(EffectsShapes, SparksFlyOutwardAndBurnOut) {
  static constexpr RampStop kHeat[] = {{0, {1, 0.3, 0}}, {1, {1, 1, 0.8}}};
  const SparkBurst burst(
      {.count = 12, .minReach = 0.5, .maxReach = 0.9, .minLife = 0.4, .maxLife = 0.8, .heat = kHeat}, 5);
  const auto paintedAt = [&](double t) {
    LightField field(101, 101);
    burst.paint(field, t, 50.5, 50.5, 40, 40);
    return field;
  };
  // Early on the light is near the middle; none has left the burst's reach.
  const LightField early = paintedAt(0.1);
  double inner = 0, outer = 0;
  for (int y = 0; y < 101; ++y)
    for (int x = 0; x < 101; ++x) {
      const double r = std::hypot(x + 0.5 - 50.5, y + 0.5 - 50.5);
      (r < 20 ? inner : outer) += brightness(early, x, y);
      if (r > 40 * 0.9 + 3) {
        EXPECT_EQ(brightness(early, x, y), 0) << x << "," << y;
      }
    }
  EXPECT_GT(inner, outer);
  // Every spark's life is over by t = 0.8.
  const LightField late = paintedAt(0.85);
  for (int y = 0; y < 101; ++y)
    for (int x = 0; x < 101; ++x) ASSERT_EQ(brightness(late, x, y), 0);
}

TEST(EffectsShapes, SolidNoiseStaysInRangeAndRepeats) {
  for (int i = 0; i < 200; ++i) {
    const Vec3 p{i * 0.37, i * -0.21, i * 0.13};
    const double n = fractalNoise3(p, 9, 5);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 1);
    EXPECT_EQ(n, fractalNoise3(p, 9, 5));
  }
  EXPECT_NE(valueNoise3({0.5, 0.5, 0.5}, 1), valueNoise3({0.5, 0.5, 0.5}, 2));
}

}  // namespace
}  // namespace vx::art
