#pragma once
// Reading a picture named by a game path, with a message naming the file when
// it is missing or broken.
#include <string_view>

#include "platform/bitmap.h"
#include "platform/data_tree.h"
#include "platform/once_cache.h"

namespace vx {

// Each file is decoded once for everyone sharing `decoded`; the caller gets
// its own copy to draw with.
Bitmap loadGamePicture(const DataTree& files, OnceCache<Bitmap>& decoded, std::string_view gamePath);

}  // namespace vx
