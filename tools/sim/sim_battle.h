#pragma once
// One battle fought headless: set up as a battle from the command line is,
// with sound off and the seed fixed, ship 1 flown by the autopilot or, with
// captains, by the captain every other ship has.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/backend.h"
#include "sim/autopilot.h"
#include "sim/captain_pilot.h"
#include "sim/outcome.h"
#include "sim/sim_options.h"
#include "state/form.h"

namespace vx::sim {

struct BattleResult {
  std::uint32_t seed = 0;
  Outcome outcome = Outcome::Unfinished;
  long ticks = 0;
  int lostSideOne = 0, lostSideTwo = 0;
  double tickSeconds = 0;  // wall clock spent in the ticks, set-up not counted
  int index = 0;           // in the run's plan
  int sideOneClass = -1, sideTwoClass = -1;  // matrix: places in the class list
};

class SimBattle {
 public:
  // Reads the data tree beside the executable; throws DataError for a bad file.
  // Battles sharing `shared` decode and draw each picture only once.
  SimBattle(const SimOptions& options, const Fleets& fleets, std::uint32_t seed,
            std::shared_ptr<SharedAssets> shared = std::make_shared<SharedAssets>());

  // Ship 1's keys, one battle tick, and the end of the tick's input, as the
  // timer loop does; with captains, ship 1's captain after the tick.
  void tick();

  TForm1& form() { return form_; }
  // Ships of `side` destroyed so far.
  int shipsLost(int side) const;

 private:
  std::unique_ptr<Backend> backend_;
  TForm1 form_;
  Autopilot autopilot_;
  bool captains_ = false;
  CaptainPilot captain_;
};

// Ticks until the battle is decided or options.ticksMax ticks have run.
BattleResult fightBattle(const SimOptions& options, const Fleets& fleets, std::uint32_t seed,
                         std::shared_ptr<SharedAssets> shared = std::make_shared<SharedAssets>());

}  // namespace vx::sim
