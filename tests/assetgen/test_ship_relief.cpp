// The relief painter behind the exotic hulls: distances to outlines with
// holes, surface profiles, lighting from the upper left, shadows cast down
// and to the right, and hull shadows that never turn into the transparent black.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "art/ship_exotic_relief.h"

namespace vx::art {
namespace {

Contour square(double half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

double brightness(ArtImage& image, int x, int y) {
  const std::uint32_t p = image.argb(x, y);
  return ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
}

TEST(ShipRelief, SignedDistanceIsPositiveInsideAndHolesCountAsOutside) {
  const std::vector<Contour> ring{square(10), square(4)};
  struct Case {
    Point2 at;
    double expected;
  };
  const Case cases[] = {
      {{7, 0}, 3},                     // in the band, 3 from both edges
      {{9, 9}, 1},                     // near the outer corner
      {{0, 0}, -4},                    // in the hole
      {{13, 0}, -3},                   // outside
      {{14, 14}, -5.656854249492381},  // off the corner
  };
  for (const Case& c : cases) EXPECT_NEAR(signedDistance(ring, c.at), c.expected, 1e-9) << c.at.x << "," << c.at.y;
}

TEST(ShipRelief, ProfilesRiseFromTheEdgeAndLevelOff) {
  const Rise dome{Profile::Dome, 4, 2}, facet{Profile::Facet, 4, 2}, slab{Profile::Slab, 4, 2};
  for (const Rise& rise : {dome, facet, slab}) {
    EXPECT_EQ(riseAt(rise, -1), 0);
    EXPECT_GT(riseAt(rise, 1), 0);
    EXPECT_LT(riseAt(rise, 1), riseAt(rise, 3));
    EXPECT_DOUBLE_EQ(riseAt(rise, 4), 2);
    EXPECT_DOUBLE_EQ(riseAt(rise, 9), 2);
  }
  EXPECT_DOUBLE_EQ(riseAt(facet, 1), 0.5);  // straight faces
}

// A pyramid: four faces meeting at the centre.
ReliefPart pyramid(Rgb albedo, Finish finish) {
  return {{square(16)}, {Profile::Facet, 1e6, 1e6}, plain(albedo), finish, 0};
}

TEST(ShipRelief, FacesTowardTheUpperLeftAreLit) {
  ReliefCanvas canvas(40, 40, {});
  canvas.add(pyramid({0.5, 0.5, 0.5}, {}));
  ArtImage sprite(40, 40);
  canvas.finishInto(sprite);
  EXPECT_GT(brightness(sprite, 12, 20), 2 * brightness(sprite, 28, 20));  // left face vs right face
  EXPECT_GT(brightness(sprite, 20, 12), 2 * brightness(sprite, 20, 28));  // top face vs bottom face
}

TEST(ShipRelief, EvenABlackHullStaysAboveTheTransparentBlack) {
  ReliefCanvas canvas(40, 40, rgb8(12, 12, 16));
  canvas.add(pyramid({0, 0, 0}, {0, 0, 1, {}}));
  ArtImage sprite(40, 40);
  canvas.finishInto(sprite);
  for (int y = 5; y < 35; ++y)
    for (int x = 5; x < 35; ++x) {
      const std::uint32_t p = sprite.argb(x, y);
      // Stored as RGB565, a covered pixel must keep at least one nonzero channel.
      EXPECT_TRUE(((p >> 19) & 31) || ((p >> 10) & 63) || ((p >> 3) & 31)) << x << "," << y;
    }
  EXPECT_EQ(sprite.argb(1, 1), 0u);  // nothing painted: still transparent
}

TEST(ShipRelief, APartCastsItsShadowDownAndRightOntoEarlierParts) {
  ReliefCanvas canvas(40, 40, {});
  const Finish matte{1, 0, 1, {}};
  canvas.add({{square(18)}, {Profile::Slab, 1, 0}, plain({0.8, 0.8, 0.8}), matte, 0});
  canvas.add({{square(6)}, {Profile::Slab, 1, 0}, plain({0.8, 0.8, 0.8}), matte, 4});
  ArtImage sprite(40, 40);
  canvas.finishInto(sprite);
  const double open = brightness(sprite, 5, 5);
  EXPECT_LT(brightness(sprite, 27, 27), 0.6 * open);  // just below and right of the top part
  EXPECT_NEAR(brightness(sprite, 11, 11), open, 3);   // above and left of it
}

}  // namespace
}  // namespace vx::art
