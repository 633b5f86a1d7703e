#include "assetgen/generators.h"

namespace vx::assetgen {

void generateMapObjects(AssetOutput&) {}

}  // namespace vx::assetgen
