/*
 * Maps lasting prestige to one of eleven ranks. Each rank holds its title, insignia item and
 * pattern, and the x where its title is written. The table is ordered by rising lowest prestige,
 * and lookup keeps the last threshold reached.
 */
#include "frontend/rank_table.h"

#include <array>

namespace vx {

namespace {

// The six lower ranks share insignia item 42, with patterns 0 to 5. The five upper ranks share 43,
// with patterns 0 to 4.
constexpr int kLowerRanks = 42, kUpperRanks = 43;

constexpr std::array<Rank, 11> kRanks = {{
    {0, "Ensign", kLowerRanks, 0, 150},
    {20000, "Lieutenant Jr. Grade", kLowerRanks, 1, 130},
    {30000, "Lieutenant", kLowerRanks, 2, 146},
    {50000, "Lieutenant Commander", kLowerRanks, 3, 130},
    {80000, "Commander", kLowerRanks, 4, 144},
    {130000, "Captain", kLowerRanks, 5, 148},
    {210000, "Commodore", kUpperRanks, 0, 142},
    {500000, "Rear Admiral", kUpperRanks, 1, 138},
    {1000000, "Vice Admiral", kUpperRanks, 2, 138},
    {2000000, "Admiral", kUpperRanks, 3, 146},
    {4000000, "Fleet Admiral", kUpperRanks, 4, 130},
}};

}  // namespace

const Rank& rankFor(int standingPrestige) {
  const Rank* rank = &kRanks.front();  // below 20000, negative prestige too
  for (const Rank& candidate : kRanks)
    if (standingPrestige >= candidate.lowestPrestige) rank = &candidate;
  return *rank;
}

}  // namespace vx
