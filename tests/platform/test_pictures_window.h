#pragma once
// Clipping must change nothing but what is kept: drawing on a large bitmap, and
// the same drawing moved onto a small bitmap showing a window of the large one,
// must give the same pixels there.
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"

namespace vx::testing {

// draw(bitmap, dx, dy) draws with every position moved by (dx, dy).
template <class Draw>
void expectSameThroughWindow(const std::string& what, Draw&& draw) {
  constexpr int kWindowLeft = 40, kWindowTop = 30, kWindowSize = 12;
  constexpr Rgb565 kBackground = rgb565(128, 128, 128);
  Bitmap whole(100, 100, kBackground), window(kWindowSize, kWindowSize, kBackground);
  draw(whole, 0, 0);
  draw(window, -kWindowLeft, -kWindowTop);
  for (int y = 0; y < kWindowSize; ++y)
    for (int x = 0; x < kWindowSize; ++x)
      ASSERT_EQ(window.at(x, y), whole.at(kWindowLeft + x, kWindowTop + y)) << what << ", pixel " << x << "," << y;
}

}  // namespace vx::testing
