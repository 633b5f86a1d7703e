#include "assetgen/generators.h"

namespace vx::assetgen {

void generateInterface(AssetOutput&) {}

}  // namespace vx::assetgen
