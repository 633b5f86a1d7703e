#pragma once
// Reading a picture named by a game path, with a message naming the file when
// it is missing or broken.
#include <string_view>

#include "platform/bitmap.h"
#include "platform/data_tree.h"

namespace vx {

Bitmap loadGamePicture(const DataTree& files, std::string_view gamePath);

}  // namespace vx
