#pragma once
// The two fleets of the next battle and the targets the player's ships start on.
#include <vector>

#include "state/form.h"

namespace vx {

// Puts the type codes on the setup map: side 1 (the first is ship 1), side 2.
void setUpFleets(TForm1& form, const std::vector<int>& sideOne, const std::vector<int>& sideTwo);

// Gives every player ship an enemy to start on, rotating the assignment a
// step each time it is asked for.
void assignTargetsAutomatically(TForm1& form);

// Whether player ship `place` targets an enemy ship that is on the map; a
// target left behind by removed enemy ships does not count.
bool hasValidTarget(const TForm1& form, int place);

// Before a battle: when any player ship lacks a valid target, every target is
// assigned as autotarget does.
void assignMissingTargets(TForm1& form);

}  // namespace vx
