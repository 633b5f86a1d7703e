#include "assetgen/generators.h"

namespace vx::assetgen {

void generateMenu(AssetOutput&) {}

}  // namespace vx::assetgen
