#include "assetgen/generators.h"

namespace vx::assetgen {

void generateEffects(AssetOutput&) {}

}  // namespace vx::assetgen
