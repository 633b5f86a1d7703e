#pragma once
// What a designer asks the simulator for.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace vx::sim {

// The k-th (from 1) of n equal parts of a run's battles.
struct Shard {
  int index = 1, count = 1;
  bool operator==(const Shard&) const = default;
};

struct SimOptions {
  Fleets fleets;  // the first of side one is ship 1, flown by the autopilot
  int battles = 1;  // a series; in a matrix, per pairing and way round
  std::uint32_t seed = 1;  // battle k (from 0) of the run's plan runs with seed + k
  int ticksMax = 20000;
  int effectsLevel = 0;  // also decides some random draws, so it is set with or without drawing
  bool draw = false;
  std::string jsonFile;  // empty: no JSON
  bool help = false;
  std::string scenario = {};      // a prepared or saved battle's name instead of the fleets
  bool captains = false;           // ship 1 flown by a captain, as every other ship
  std::vector<int> matrixClasses;  // --matrix: each pairing of these classes; empty: a series
  int budget = 0;                  // --budget: prestige each matrix fleet is bought up to
  Shard shard;
  int memoryAfter = 0;  // --memory-after N: resident memory after battle N and after the last; 0: not shown
  std::string csvFile, pngFile;        // the matrix's win rates and heat map
  std::vector<std::string> mergeParts; // --merge: part results to combine, no battles fought
  int jobs = 0;                        // --jobs: battles fought at once; 0: one for every core
  bool matrix() const { return !matrixClasses.empty(); }
  bool merge() const { return !mergeParts.empty(); }
  bool operator==(const SimOptions&) const = default;
};

// Throws UsageError for an unknown option, a bad value or a missing --battle,
// --scenario, --matrix or --merge.
SimOptions parseSimOptions(const std::vector<std::string>& args);
const char* simUsageText();

// "K/N" with 1 <= K <= N; throws UsageError.
Shard parseShard(const std::string& text);

}  // namespace vx::sim
