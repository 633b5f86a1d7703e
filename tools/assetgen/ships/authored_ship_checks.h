#pragma once
// The rules the class table must keep: the catalogue's names and fixed roles,
// the limits of the ship record, and equal mounts for classes sharing pictures.
#include <vector>

#include "assetgen/ships/authored_ship.h"

namespace vx::assetgen::ships {

// Throws std::runtime_error naming the entry that breaks a rule.
void checkAuthoredShips(const std::vector<AuthoredShip>& authoredShips);

}  // namespace vx::assetgen::ships
