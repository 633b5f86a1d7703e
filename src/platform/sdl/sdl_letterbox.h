#pragma once
// Where the back surface sits in the window: scaled to fit with its aspect
// kept, centred, black bars filling the rest.
#include <utility>

#include "platform/bitmap.h"

namespace vx {

struct Letterbox {
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  Rect view;  // window pixels showing the surface

  static Letterbox fit(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight);
  // A window point in back-surface pixels, clamped onto the surface.
  std::pair<int, int> toSurface(int x, int y) const;
};

}  // namespace vx
