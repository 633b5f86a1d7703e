#pragma once
// Ship names: the class's own list, completed with names in its faction's
// tongue, so every class has at least a dozen.
#include <string>
#include <vector>

#include "assetgen/ships/authored_ship.h"

namespace vx::assetgen::ships {

inline constexpr int kNamesPerClass = 12;

std::vector<std::string> shipNames(const AuthoredShip& authored);

}  // namespace vx::assetgen::ships
