#pragma once
// A click area of the menu, written the way the menu's layout gives it: the
// inner pixel ranges, so x 2 to 127 means 1 < x < 128.
namespace vx {

struct HitArea {
  int left, right, top, bottom;  // inclusive inner ranges

  constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

}  // namespace vx
