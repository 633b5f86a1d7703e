#pragma once
// The blueprints of each warrior faction's ship classes.
#include <vector>

#include "assetgen/ships/hulls_warrior_blueprint.h"

namespace vx::assetgen::ships::warrior {

std::vector<Blueprint> khareshBlueprints();
std::vector<Blueprint> velmariBlueprints();
std::vector<Blueprint> torvaneBlueprints();

}  // namespace vx::assetgen::ships::warrior
