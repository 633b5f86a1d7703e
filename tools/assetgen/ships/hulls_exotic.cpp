/*
 * Gathers the designs of every exotic group into one list, in a fixed order: Synthex, cubes,
 * living, stone, radiant, temporal, then phantom.
 */
#include "assetgen/ships/hulls_exotic_groups.h"

namespace vx::assetgen::ships {

std::vector<HullDesign> exoticDesigns() {
  std::vector<HullDesign> designs;
  for (auto&& group : {exotic::synthexDesigns(), exotic::cubeDesigns(), exotic::livingDesigns(), exotic::stoneDesigns(),
                       exotic::radiantDesigns(), exotic::temporalDesigns(), exotic::phantomDesigns()})
    designs.insert(designs.end(), group.begin(), group.end());
  return designs;
}

}  // namespace vx::assetgen::ships
