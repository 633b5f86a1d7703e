#include "assetgen/generators.h"

namespace vx::assetgen {

void generateLoadingPictures(AssetOutput&) {}

}  // namespace vx::assetgen
