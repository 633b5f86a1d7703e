#pragma once
// Where the bracket pictures round a target go: four corners and four side
// ticks, in three sizes by the target's hit radius.
#include <array>

namespace vx::hud {

enum class BracketSet { Enemy, Allied };

struct BracketPiece {
  int item;  // ImageListPanel item
  int x, y;  // top-left corner
};

// The pieces in drawing order: corners RT, LT, LB, RB, then ticks 1 to 4.
std::array<BracketPiece, 8> bracketPieces(double x, double y, int radius, BracketSet set);

}  // namespace vx::hud
