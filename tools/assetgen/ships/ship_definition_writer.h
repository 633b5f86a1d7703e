#pragma once
// Writes a class's definition file: every value on a line of its own, in the
// order the game reads them, each followed by the name of its field.
#include <string>
#include <vector>

#include "assetgen/ships/ship_layout.h"
#include "assetgen/ships/authored_ship.h"

namespace vx::assetgen::ships {

std::vector<std::string> definitionLines(const AuthoredShip& authored, const ShipLayout& layout,
                                         const std::vector<std::string>& shipNames);

}  // namespace vx::assetgen::ships
