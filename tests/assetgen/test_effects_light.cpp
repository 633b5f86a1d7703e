// The light-field kit behind the generated effects, map objects and loading
// pictures: colour ramps, burn-out, storage with clean black, resampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "art/fx_color.h"
#include "art/fx_light_field.h"
#include "art/fx_post.h"

namespace vx::art {
namespace {

// The first stop sits at 0.2, so positions below it test clamping to the first colour as well as
// positions past the last stop.
constexpr RampStop kRamp[] = {{0.2, {1, 0, 0}}, {0.6, {0, 1, 0}}, {1, {0, 0, 1}}};

TEST(EffectsColor, RampClampsOutsideAndInterpolatesBetweenStops) {
  struct Case {
    double at;
    Rgb expected;
  };
  // Between stops the colour is linear: 0.4 is halfway from 0.2 to 0.6, so red falls to 0.5 and
  // green rises to 0.5; 0.8 is halfway from green to blue, and -1 and 5 clamp to the end colours.
  const Case cases[] = {
      {-1, {1, 0, 0}}, {0.2, {1, 0, 0}}, {0.4, {0.5, 0.5, 0}}, {0.8, {0, 0.5, 0.5}}, {5, {0, 0, 1}}};
  for (const Case& c : cases) {
    const Rgb got = sampleRamp(kRamp, c.at);
    EXPECT_NEAR(got.r, c.expected.r, 1e-12) << c.at;
    EXPECT_NEAR(got.g, c.expected.g, 1e-12) << c.at;
    EXPECT_NEAR(got.b, c.expected.b, 1e-12) << c.at;
  }
}

TEST(EffectsColor, OverdrivenLightBurnsTowardWhiteAndStaysInRange) {
  const Rgb plain{0.8, 0.4, 0.1};
  // A colour already within 0..1 must come back exactly unchanged; only channels above 1 alter the
  // result.
  const Rgb kept = burnOut(plain);
  EXPECT_DOUBLE_EQ(kept.r, plain.r);
  EXPECT_DOUBLE_EQ(kept.g, plain.g);
  EXPECT_DOUBLE_EQ(kept.b, plain.b);

  const Rgb hot = burnOut({2.4, 0.9, 0.1});
  EXPECT_DOUBLE_EQ(hot.r, 1);
  EXPECT_DOUBLE_EQ(hot.g, 1);  // the red excess spills into green...
  EXPECT_GT(hot.b, 0.7);       // ...and blue, so the core reads yellow-white
  EXPECT_LE(hot.b, 1);
}

// Stores one pixel whose green is half its red and whose blue is zero, and returns its ARGB, so a
// single level probes the whole storage mapping.
std::uint32_t storedPixel(double level) {
  LightField field(1, 1);
  field.at(0, 0) = {level, level * 0.5, 0};
  return field.toImage().argb(0, 0);
}

TEST(EffectsLightField, FaintLightIsStoredAsExactBlackAndFadesInWithoutSpecks) {
  EXPECT_EQ(storedPixel(0), 0u);
  EXPECT_EQ(storedPixel(kCleanBlack * 0.9), 0u);
  unsigned previous = 0;
  for (double level = 0; level < 0.3; level += 0.002) {
    const unsigned alpha = storedPixel(level) >> 24;
    // Nothing so dark that RGB565 would keep it only as an almost-black speck,
    // and no jump: the picture fades in smoothly from the cutoff.
    EXPECT_TRUE(alpha == 0 || alpha >= 8) << level;
    EXPECT_GE(alpha, previous) << level;
    // Once alpha passes 7 it may rise by at most 2 per 0.002 step; from zero the first visible
    // value may land at 8 or 9.
    EXPECT_LE(alpha, std::max(previous, 7u) + 2) << level;
    previous = alpha;
  }
}

TEST(EffectsLightField, StoredAlphaIsTheBrightestChannelOfPremultipliedColour) {
  const std::uint32_t p = storedPixel(0.8);
  const unsigned alpha = p >> 24, red = (p >> 16) & 255, green = (p >> 8) & 255, blue = p & 255;
  EXPECT_EQ(alpha, red);
  EXPECT_LT(green, red);
  EXPECT_EQ(blue, 0u);
  // The level is rescaled so kCleanBlack maps to 0 and 1 to 255; red is the brightest channel, so
  // alpha equals it and green stays below it.
  EXPECT_NEAR(double(red), 255 * (0.8 - kCleanBlack) / (1 - kCleanBlack), 1);
}

TEST(EffectsLightField, GlowIsBrightestInTheMiddleAndEndsAtItsRadius) {
  EXPECT_DOUBLE_EQ(glowFalloff(0), 1);
  EXPECT_EQ(glowFalloff(1), 0);
  EXPECT_EQ(glowFalloff(3), 0);
  // Strictly decreasing across 0..1 in 0.05 steps, so the glow has no flat ring before it reaches
  // zero at s = 1.
  for (double s = 0; s < 0.95; s += 0.05) EXPECT_GT(glowFalloff(s), glowFalloff(s + 0.05)) << s;

  LightField field(21, 21);
  field.addGlow(10.5, 10.5, 8, {1, 1, 1});
  EXPECT_GT(field.at(10, 10).r, 0.9);
  EXPECT_EQ(field.at(1, 10).r, 0);  // 9.5 pixels out: past the radius
}

TEST(EffectsLightField, CompositeAndCoverHideWhatLiesBeneath) {
  LightField field(2, 1);
  field.at(0, 0) = field.at(1, 0) = {0, 0, 1};
  ArtImage image(2, 1);
  cairo_set_source_rgba(image.cr(), 1, 0, 0, 0.5);
  cairo_rectangle(image.cr(), 0, 0, 1, 1);
  cairo_fill(image.cr());
  // Half-transparent red composited over blue leaves half of each at pixel 0.
  field.composite(image);
  EXPECT_NEAR(field.at(0, 0).r, 0.5, 0.01);
  EXPECT_NEAR(field.at(0, 0).b, 0.5, 0.01);
  EXPECT_DOUBLE_EQ(field.at(1, 0).b, 1);  // untouched where the image is clear

  LightField fire(1, 1);
  fire.at(0, 0) = {1.5, 0.5, 0};
  // Cover replaces the blue at (1, 0) rather than adding to it, and the red keeps its 1.5 without
  // clamping.
  field.cover(fire, 1, 0);
  EXPECT_DOUBLE_EQ(field.at(1, 0).b, 0);
  EXPECT_DOUBLE_EQ(field.at(1, 0).r, 1.5);
}

TEST(EffectsPost, DownsamplingAveragesBlocksAndRejectsUnevenSizes) {
  LightField field(4, 2);
  for (int x = 0; x < 4; ++x) field.at(x, 0) = field.at(x, 1) = {double(x), 0, 0};
  // Columns hold 0, 1, 2, 3, so the blocks average to 0.5 and 2.5; a factor of 3 does not divide
  // the width 4 and throws.
  const LightField half = downsampled(field, 2);
  ASSERT_EQ(half.width(), 2);
  ASSERT_EQ(half.height(), 1);
  EXPECT_DOUBLE_EQ(half.at(0, 0).r, 0.5);
  EXPECT_DOUBLE_EQ(half.at(1, 0).r, 2.5);
  EXPECT_THROW(downsampled(field, 3), std::invalid_argument);
}

TEST(EffectsPost, BlurSpreadsLightWithoutLosingIt) {
  LightField field(41, 41);
  field.at(20, 20) = {1, 1, 1};
  // The point sits 20 pixels from every edge, and the summed red must still be 1 afterwards while
  // the centre drops below 0.1 and the pixel 3 away gains light.
  blur(field, 3);
  double total = 0;
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x) total += field.at(x, y).r;
  EXPECT_NEAR(total, 1, 1e-9);
  EXPECT_GT(field.at(23, 20).r, 0);
  EXPECT_LT(field.at(20, 20).r, 0.1);
}

}  // namespace
}  // namespace vx::art
