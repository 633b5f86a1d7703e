#pragma once
// Ship 1 under the same captain as every other ship, so that both fleets are
// commanded alike and a matchup measures the ships, not the pilot.
#include "sim/autopilot.h"
#include "state/form.h"

namespace vx::sim {

class CaptainPilot {
 public:
  // Before the tick: the captain's one-tick orders of the last tick become
  // the keys that give them, since the command step clears them at its start.
  void pressKeys(TForm1& form);
  // After the tick: the captain's step for ship 1, where the tick runs it for
  // the others, after their weapons.
  void command(TForm1& form);

 private:
  KeySet held_;
};

}  // namespace vx::sim
