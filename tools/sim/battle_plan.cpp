/*
 * Builds the list of battles a simulation run fights and cuts it into shards. A series repeats the
 * given fleets. A matrix pairs every two classes and sizes each fleet from one budget with
 * fleetSizesAtBudget, so both fit in a battle. Each battle's seed is the run seed plus its place
 * in the whole plan, so a shard fights the same battles it would in an unsplit run.
 */
#include "sim/battle_plan.h"

#include <algorithm>

#include "assets/ship_catalogue.h"
#include "ships/prestige_price.h"
#include "ships/ship_definition.h"

namespace vx::sim {

namespace {

constexpr int kBattlePlaces = 10;  // ships in one battle, both sides
constexpr int kSidePlaces = 9;

// Ships a budget buys, clamped to 1 through 9; a price of 0 or less counts as 1.
int shipsBought(int price, int budget) { return std::clamp(budget / std::max(price, 1), 1, kSidePlaces); }

Fleets fleetsOf(const MatrixClass& one, int ones, const MatrixClass& two, int twos) {
  return {std::vector<int>(std::size_t(ones), one.code), std::vector<int>(std::size_t(twos), two.code)};
}

}  // namespace

std::vector<MatrixClass> readMatrixClasses(const DataTree& files, const std::vector<int>& codes) {
  std::vector<MatrixClass> classes;
  for (int code : codes) {
    Tlod ship;
    readShipDefinition(ship, files, definitionName(code), 1, 0);
    classes.push_back({code, ship.className, nactiprestige(files, code)});
  }
  return classes;
}

FleetSizes fleetSizesAtBudget(int firstPrice, int secondPrice, int budget) {
  FleetSizes sizes{shipsBought(firstPrice, budget), shipsBought(secondPrice, budget)};
  // Each pass lowers the budget to one below what the costlier fleet spends, so that fleet buys
  // fewer ships unless it is down to one. Prices 100 and 150 at budget 900 give 9 and 6, then 8
  // and 5 at 899, 7 and 5 at 799, 7 and 4 at 749, and 6 and 4 at 699.
  while (sizes.first + sizes.second > kBattlePlaces) {
    budget = std::max(sizes.first * firstPrice, sizes.second * secondPrice) - 1;
    sizes = {shipsBought(firstPrice, budget), shipsBought(secondPrice, budget)};
  }
  return sizes;
}

std::vector<PlannedBattle> planRun(const SimOptions& options, std::span<const MatrixClass> classes) {
  std::vector<PlannedBattle> plan;
  const auto add = [&](const Fleets& fleets, int one, int two) {
    const int index = int(plan.size());
    // The seed adds the battle's place in the whole plan and wraps as an unsigned value.
    plan.push_back({index, options.seed + std::uint32_t(index), fleets, one, two});
  };
  if (!options.matrix()) {
    // A series keeps -1 as both class places.
    for (int k = 0; k < options.battles; ++k) add(options.fleets, -1, -1);
    return plan;
  }
  for (int a = 0; a < int(classes.size()); ++a) {
    for (int b = a + 1; b < int(classes.size()); ++b) {
      const MatrixClass& first = classes[std::size_t(a)];
      const MatrixClass& second = classes[std::size_t(b)];
      const FleetSizes n = fleetSizesAtBudget(first.price, second.price, options.budget);
      // Both orders of a pairing use the same sizes, so the sides swap while the fleets stay as
      // sized.
      for (int k = 0; k < options.battles; ++k) add(fleetsOf(first, n.first, second, n.second), a, b);
      for (int k = 0; k < options.battles; ++k) add(fleetsOf(second, n.second, first, n.first), b, a);
    }
  }
  return plan;
}

std::span<const PlannedBattle> shardOf(std::span<const PlannedBattle> plan, Shard shard) {
  const std::size_t size = plan.size();
  // Shard indexes count from 1. With 10 battles in 3 shards the parts are [0,3), [3,6) and [6,10),
  // each end being the next shard's begin.
  const std::size_t begin = size * std::size_t(shard.index - 1) / std::size_t(shard.count);
  const std::size_t end = size * std::size_t(shard.index) / std::size_t(shard.count);
  return plan.subspan(begin, end - begin);
}

}  // namespace vx::sim
