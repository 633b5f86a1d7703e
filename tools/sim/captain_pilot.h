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
  // A warp chase of a retreating ship, and how long since ship 1 last hurt it.
  struct Chase {
    int quarry = 0;
    double lowestHullAndArmour = 0;
    int ticksUnhurt = 0;
  };

  void letFutileChaseGo(TForm1& form);

  KeySet held_;
  Chase chase_;
};

}  // namespace vx::sim
