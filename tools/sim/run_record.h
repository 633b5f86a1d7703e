#pragma once
// A run's results as the simulator keeps them: what was asked, which part of
// the run this is, and every battle fought. Parts of one run, merged, give
// the record of the whole run.
#include <filesystem>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/battle_plan.h"
#include "sim/sim_battle.h"
#include "sim/sim_options.h"

namespace vx::sim {

struct RunRecord {
  nlohmann::json description;        // what was asked; equal in every part of a run
  Shard shard;
  std::vector<MatrixClass> classes;  // a matrix's classes; empty for a series
  std::vector<BattleResult> results; // in plan order
};

// What options ask for, with the matrix's classes and the whole plan's size.
nlohmann::json describeRun(const SimOptions& options, std::span<const MatrixClass> classes, int plannedBattles);

// The record as the JSON result file holds it.
nlohmann::json recordJson(const RunRecord& record);

// Reads the parts of one run, every shard exactly once, into the record of
// the whole run. Throws DataError naming the part that is unreadable, of
// another run, or missing or doubled.
RunRecord mergeParts(const std::vector<std::filesystem::path>& parts);

}  // namespace vx::sim
