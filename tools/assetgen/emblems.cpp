#include "assetgen/generators.h"

namespace vx::assetgen {

void generateEmblems(AssetOutput&) {}

}  // namespace vx::assetgen
