#pragma once
// Every battle of a run, numbered and seeded before any is fought, so that a
// run split into shards fights exactly the battles of one whole run.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/data_tree.h"
#include "sim/sim_options.h"

namespace vx::sim {

// A matrix class: its type code, the name the definition gives it and its price.
struct MatrixClass {
  int code = 0;
  std::string name;
  int price = 0;
};

struct PlannedBattle {
  int index = 0;  // place in the whole run, from 0; battle k runs with seed + k
  std::uint32_t seed = 0;
  Fleets fleets;
  int sideOneClass = -1, sideTwoClass = -1;  // matrix: places in the class list; -1 in a series
};

// The classes of a matrix with names and prices read from their definitions.
// Throws DataError for a missing or malformed definition.
std::vector<MatrixClass> readMatrixClasses(const DataTree& files, const std::vector<int>& codes);

// How many ships of each of two prices a fleet buys with one budget: as many
// as the budget pays for, at least one; where both fleets would not fit in a
// battle's ten places, the budget of the pairing is lowered until they do.
struct FleetSizes {
  int first = 1, second = 1;
};
FleetSizes fleetSizesAtBudget(int firstPrice, int secondPrice, int budget);

// A series: options.battles battles of options.fleets. A matrix: for every
// pairing of classes, options.battles battles with the first on side 1, then
// as many the other way round.
std::vector<PlannedBattle> planRun(const SimOptions& options, std::span<const MatrixClass> classes);

// The shard's contiguous part of the plan; the parts of 1/N..N/N cover it once.
std::span<const PlannedBattle> shardOf(std::span<const PlannedBattle> plan, Shard shard);

}  // namespace vx::sim
