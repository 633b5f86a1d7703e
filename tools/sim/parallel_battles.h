#pragma once
// Battles fought side by side on several threads. Every battle owns its own
// form and seed, so a battle's result does not depend on which thread fought
// it or on what ran beside it.
#include <functional>
#include <span>
#include <vector>

#include "sim/battle_plan.h"
#include "sim/sim_battle.h"

namespace vx::sim {

using FightOne = std::function<BattleResult(const PlannedBattle&)>;
using BattleEnded = std::function<void(const BattleResult&)>;

// Fights every planned battle with `fight`, at most `jobs` at once, and
// returns the results in plan order. `ended` gets each result in plan order
// too, as soon as that battle and all before it are over, so what a run
// prints is the same for any number of jobs. The first exception a battle
// throws stops the starting of new battles and is thrown again here.
std::vector<BattleResult> fightInParallel(std::span<const PlannedBattle> plan, int jobs, const FightOne& fight,
                                          const BattleEnded& ended);

// How many battles a run fights at once unless --jobs says: one for every core.
int everyCore();

}  // namespace vx::sim
