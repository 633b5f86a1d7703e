#pragma once
// The ranks: what lasting prestige makes of a player, with the insignia and
// where the menu writes the title.
#include <string_view>

namespace vx {

struct Rank {
  int lowestPrestige;
  std::string_view title;
  int insigniaItem;     // ImageListPanel item: 42 the six lower ranks, 43 the five upper
  int insigniaPattern;
  int titleX;           // where the title line starts at the menu's foot
};

const Rank& rankFor(int standingPrestige);

// Special ships are for admirals above the first admiral's grade.
constexpr bool hasSpecialShipAccess(int standingPrestige) { return standingPrestige > 500000; }

}  // namespace vx
