#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_scaled_blit.h"

namespace vx {
namespace {

std::uint32_t expectedPixel(Rgb565 p, std::uint32_t opaqueBits) {
  return std::uint32_t(red565(p)) << 16 | std::uint32_t(green565(p)) << 8 | std::uint32_t(blue565(p)) | opaqueBits;
}

// Nearest neighbour at pixel centres.
int sampled(int at, int sourceSize, int targetSize) { return (2 * at + 1) * sourceSize / (2 * targetSize); }

struct BlitCase {
  int sourceWidth, sourceHeight;
  int viewWidth, viewHeight;
  std::uint32_t opaqueBits;
};

// The row kernels work eight pixels at a time with leftovers, gather eight
// target columns from a run of source columns where that fits, and copy
// repeated rows: every size, drawn one after another, below must still give each pixel exactly its
// sampled source colour, and nothing outside the view may change.
TEST(ScaledBlit, EveryPixelIsItsSampledSourceColourWidenedExactly) {
  const BlitCase cases[] = {
      {1024, 768, 1024, 768, 0},          // the window at its own size
      {1024, 768, 1440, 1080, 0},         // full screen on a 1920 x 1080 desktop
      {1024, 768, 1440, 1080, 0xFF000000},  // a window surface with alpha
      {13, 7, 29, 15, 0},                 // leftovers after every eight
      {8, 3, 8 * 8 - 1, 5, 0},            // columns taken up to eight times
      {1024, 768, 600, 450, 0},           // shrunk: columns too far apart to gather
      {5, 4, 3, 2, 0},
  };
  ScaledBlit blit;  // one for all: a new size must be mapped afresh
  for (const BlitCase& c : cases) {
    Bitmap source(c.sourceWidth, c.sourceHeight);
    for (int y = 0; y < c.sourceHeight; ++y)
      for (int x = 0; x < c.sourceWidth; ++x) source.at(x, y) = Rgb565((x * 2654435761u + y * 40503u) >> 7);
    // An odd pitch: some rows start aligned for streaming stores, others not.
    const int border = 3, pitch = c.viewWidth + 2 * border + 1;
    const std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> target(std::size_t(pitch) * (c.viewHeight + 2 * border), untouched);
    blit.setOpaqueBits(c.opaqueBits);
    const Rect view{border, border, border + c.viewWidth, border + c.viewHeight};
    blit.draw(source, target.data(), pitch, view);

    int wrong = 0;
    for (int y = 0; y < c.viewHeight + 2 * border; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const bool inView = x >= view.left && x < view.right && y >= view.top && y < view.bottom;
        const std::uint32_t expected =
            inView ? expectedPixel(source.at(sampled(x - border, c.sourceWidth, c.viewWidth),
                                             sampled(y - border, c.sourceHeight, c.viewHeight)),
                                   c.opaqueBits)
                   : untouched;
        wrong += target[std::size_t(y) * pitch + x] != expected;
      }
    }
    EXPECT_EQ(wrong, 0) << c.sourceWidth << "x" << c.sourceHeight << " to " << c.viewWidth << "x" << c.viewHeight;
  }
}

}  // namespace
}  // namespace vx
