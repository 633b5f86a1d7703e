#pragma once
// Ship names: the class's own list, completed with names in its faction's
// tongue, so every class has at least a dozen.
#include <string>
#include <vector>

#include "assetgen/ships/ship_spec.h"

namespace vx::assetgen::ships {

inline constexpr int kNamesPerClass = 12;

std::vector<std::string> shipNames(const ShipSpec& spec);

}  // namespace vx::assetgen::ships
