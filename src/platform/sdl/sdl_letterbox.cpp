/*
 * Fits the back surface into a window with its aspect kept and maps window points back onto it;
 * fit builds the view that toSurface later reads.
 */
#include "platform/sdl/sdl_letterbox.h"

#include <algorithm>

namespace vx {

Letterbox Letterbox::fit(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight) {
  int width = windowWidth;
  int height = windowHeight;
  // Cross-multiplied aspect comparison keeps it in integers.
  if (std::int64_t(windowWidth) * surfaceHeight > std::int64_t(windowHeight) * surfaceWidth) {
    // Example: a 320x200 surface in a 1000x600 window gives 200000 > 192000, so width =
    // 600*320/200 = 960, left = 20, and the view runs 20..980 across and 0..600 down.
    width = int(std::int64_t(windowHeight) * surfaceWidth / surfaceHeight);  // pillar-boxed
  } else {
    height = int(std::int64_t(windowWidth) * surfaceHeight / surfaceWidth);  // letter-boxed
  }
  const int left = (windowWidth - width) / 2;
  const int top = (windowHeight - height) / 2;
  return {surfaceWidth, surfaceHeight, Rect{left, top, left + width, top + height}};
}

std::pair<int, int> Letterbox::toSurface(int x, int y) const {
  // A default Letterbox has an empty view; every point then maps to (0, 0) rather than dividing by
  // a zero size.
  if (view.empty()) return {0, 0};
  const auto scale = [](int offset, int viewSize, int surfaceSize) {
    // Points over a bar fall outside and are clamped to the edge: x = 10 in the example gives
    // -10*320/960 = -3, then 0.
    return std::clamp(int(std::int64_t(offset) * surfaceSize / viewSize), 0, surfaceSize - 1);
  };
  return {scale(x - view.left, view.width(), surfaceWidth),
          scale(y - view.top, view.height(), surfaceHeight)};
}

}  // namespace vx
