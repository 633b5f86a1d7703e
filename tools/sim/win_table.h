#pragma once
// A matrix run's result: how often each class's fleet beat each other's.
#include <span>
#include <string>
#include <vector>

#include "sim/battle_plan.h"
#include "sim/sim_battle.h"

namespace vx::sim {

// One class against another, from the first's side, over both ways round.
struct Tally {
  int wins = 0, losses = 0, draws = 0;  // draws: both destroyed, or the tick limit
  int battles() const { return wins + losses + draws; }
  // A draw counts half; a pairing never fought has no rate (-1).
  double winRate() const { return battles() ? (wins + 0.5 * draws) / battles() : -1; }
};

class WinTable {
 public:
  WinTable(std::span<const MatrixClass> classes, std::span<const BattleResult> results);

  int size() const { return int(names_.size()); }
  const std::string& name(int k) const { return names_[std::size_t(k)]; }
  const Tally& tally(int row, int column) const { return tallies_[std::size_t(row * size() + column)]; }

  // A header line of class names, then a line per class: its name and its win
  // rate against each column's class (0..1, three decimals; empty where none).
  std::string csv() const;

 private:
  std::vector<std::string> names_;
  std::vector<Tally> tallies_;  // row-major
};

}  // namespace vx::sim
