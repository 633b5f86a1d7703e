/*
 * Builds and runs one headless battle. The constructor sets up a form on a headless backend with
 * the data trees beside the executable and a fixed seed. It turns sound off, then sets up either
 * the given fleets with automatic targets or a named scenario, and starts the battle. fightBattle
 * ticks until decidedOutcome gives a result or ticksMax ticks have run, timing only the ticks,
 * then counts each side's losses.
 */
#include "sim/sim_battle.h"

#include <chrono>

#include "frontend/fleet_setup.h"
#include "platform/data_tree.h"
#include "platform/user_folder.h"
#include "setup/battle_creation.h"
#include "shell/battle_tick.h"
#include "shell/form_components.h"
#include "shell/form_create.h"
#include "sim/sim_scenario.h"

namespace vx::sim {

SimBattle::SimBattle(const SimOptions& options, const Fleets& fleets, std::uint32_t seed,
                     std::shared_ptr<SharedAssets> shared)
    : backend_(makeHeadlessBackend({})),
      form_(*backend_, DataTree(programDataRoot(executableDirectory())),
            DataTree(userDataRoot(executableDirectory())), seed, std::move(shared)) {
  loadFormComponents(form_);
  form_.Draw.setDrawingEnabled(options.draw);
  FormCreate(form_);
  // Set after FormCreate, so these are the levels the battle runs with.
  form_.SoundLevel = 0;
  form_.EffectsLevel = byte(options.effectsLevel);
  captains_ = options.captains;
  if (options.scenario.empty()) {
    setUpFleets(form_, fleets.sideOne, fleets.sideTwo);
    assignTargetsAutomatically(form_);
  } else {
    setUpScenario(form_, options.scenario);
  }
  vytvorlodezacnihru(form_);
  form_.Paused = form_.QuoteShowing = 0;
}

void SimBattle::tick() {
  // The keys for ship 1 come before the tick: the captain's come from orders it gave at the end of
  // the last tick, otherwise the autopilot's are used.
  if (captains_)
    captain_.pressKeys(form_);
  else
    autopilot_.pressKeys(form_);
  TimerTimer(form_);
  form_.Input.endTick();
  // The captain commands ship 1 after the tick and after the input is closed, matching the
  // header's order.
  if (captains_) captain_.command(form_);
}

int SimBattle::shipsLost(int side) const {
  int lost = 0;
  // Ships are indexed 1..ShipCount; a ship counts as lost once its hull is 0 or below.
  for (int n = 1; n <= form_.ShipCount; ++n)
    if (form_.Ships[n].side == side && form_.Ships[n].hull <= 0) ++lost;
  return lost;
}

BattleResult fightBattle(const SimOptions& options, const Fleets& fleets, std::uint32_t seed,
                         std::shared_ptr<SharedAssets> shared) {
  SimBattle battle(options, fleets, seed, std::move(shared));
  BattleResult result{.seed = seed};
  std::optional<Outcome> outcome;
  // Taken after construction, so set-up time is left out of tickSeconds.
  const auto start = std::chrono::steady_clock::now();
  // At least one tick runs, since ticksMax is at least 1; with ticksMax 1 the battle stops after
  // exactly one.
  while (!outcome && result.ticks < options.ticksMax) {
    battle.tick();
    ++result.ticks;
    outcome = decidedOutcome(battle.form());
  }
  result.tickSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A battle still undecided at the limit is recorded as Unfinished.
  result.outcome = outcome.value_or(Outcome::Unfinished);
  result.lostSideOne = battle.shipsLost(1);
  result.lostSideTwo = battle.shipsLost(2);
  return result;
}

}  // namespace vx::sim
