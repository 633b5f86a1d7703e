#include "hud/bracket_layout.h"

#include "state/rounding.h"

namespace vx::hud {

namespace {

// One size of brackets: picture items and offsets from the rounded edges of
// the target's circle (x ± r, y ± r).
struct BracketSize {
  int tickItem;
  int enemyCorners, alliedCorners;  // first of the four items RT, LT, LB, RB
  int cornerRightDx, cornerLeftDx, cornerDy;
  int tickLowDy, tickHighDy, tickLeftDx;
};

constexpr BracketSize kLarge{8, 12, 24, -20, -12, -5, -15, 10, -12};
constexpr BracketSize kMedium{9, 16, 28, -10, -6, -2, -7, 5, -6};
constexpr BracketSize kSmall{10, 20, 32, -5, -3, -1, -3, 2, -3};

const BracketSize& sizeFor(int radius) {
  if (radius > 60) return kLarge;
  if (radius > 30) return kMedium;
  return kSmall;
}

}  // namespace

std::array<BracketPiece, 8> bracketPieces(double x, double y, int radius, BracketSet set) {
  const BracketSize& s = sizeFor(radius);
  const int corner = set == BracketSet::Enemy ? s.enemyCorners : s.alliedCorners;
  const int right = roundToInt(x + radius), left = roundToInt(x - radius);
  const int top = roundToInt(y - radius), bottom = roundToInt(y + radius);
  return {{
      {corner, right + s.cornerRightDx, top + s.cornerDy},
      {corner + 1, left + s.cornerLeftDx, top + s.cornerDy},
      {corner + 2, left + s.cornerLeftDx, bottom + s.cornerDy},
      {corner + 3, right + s.cornerRightDx, bottom + s.cornerDy},
      {s.tickItem, right, bottom + s.tickLowDy},
      {s.tickItem, right, top + s.tickHighDy},
      {s.tickItem, left + s.tickLeftDx, bottom + s.tickLowDy},
      {s.tickItem, left + s.tickLeftDx, top + s.tickHighDy},
  }};
}

}  // namespace vx::hud
