#pragma once
// What the simulator tells the designer: a line per battle and a table over
// all of them.
#include <iosfwd>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/sim_battle.h"

namespace vx::sim {

struct Summary {
  int battles = 0;
  int sideOneWins = 0, sideTwoWins = 0, bothDestroyed = 0, escapes = 0, unfinished = 0;
  long ticks = 0;
  double averageTicks = 0;
  int lostSideOne = 0, lostSideTwo = 0;  // over all battles
  double ticksPerSecond = 0;             // over all ticks run, by the wall clock
};

Summary summarize(std::span<const BattleResult> results);

// "seed 7: side 1 wins after 1234 ticks, ships lost 1 / 5"
std::string battleLine(const BattleResult& result);
void printTable(std::ostream& out, const Summary& summary);

nlohmann::json summaryJson(const Summary& summary);

}  // namespace vx::sim
