#pragma once
// The panel picture list starts with 38 pictures the game draws itself at
// start-up: logos, power bars, target markers, pointers and the loading
// caption. The pictures loaded from the data folder follow them.
#include <vector>

#include "platform/image_list.h"
#include "platform/once_cache.h"

namespace vx {

// Size of one unit of a power column on the battle panel.
inline constexpr int kPowerBarWidth = 26;
inline constexpr int kPowerBarHeight = 5;

// Appends the built-in items, in the order the game addresses them; they are
// drawn once for every list sharing `drawn`.
void addBuiltInPanelItems(ImageList& panel, OnceCache<std::vector<PictureItem>>& drawn);

}  // namespace vx
