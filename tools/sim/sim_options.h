#pragma once
// What a designer asks the simulator for.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace vx::sim {

struct SimOptions {
  Fleets fleets;  // the first of side one is ship 1, flown by the autopilot
  int battles = 1;
  std::uint32_t seed = 1;  // battle k (from 0) runs with seed + k
  int ticksMax = 20000;
  int effectsLevel = 0;  // also decides some random draws, so it is set with or without drawing
  bool draw = false;
  std::string jsonFile;  // empty: no JSON
  bool help = false;
  std::string scenario = {};  // a prepared or saved battle's name instead of the fleets
  bool operator==(const SimOptions&) const = default;
};

// Throws UsageError for an unknown option, a bad value, or neither --battle
// nor --scenario.
SimOptions parseSimOptions(const std::vector<std::string>& args);
const char* simUsageText();

}  // namespace vx::sim
