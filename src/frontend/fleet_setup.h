#pragma once
// The two fleets of the next battle.
#include <vector>

#include "state/form.h"

namespace vx {

// Puts the type codes on the setup map: side 1 (the first is ship 1), side 2.
void setUpFleets(TForm1& form, const std::vector<int>& sideOne, const std::vector<int>& sideTwo);

// Gives every player ship an enemy to start on, rotating the assignment a
// step each time it is asked for.
void assignTargetsAutomatically(TForm1& form);

}  // namespace vx
