#pragma once
// Physical keys as the game knows them.
#include <SDL_scancode.h>

#include <optional>

#include "platform/input.h"

namespace vx {

// By scancode, so the keypad stays apart from the arrows and digits whatever
// NumLock says. Keys the game has no name for give nullopt.
std::optional<Key> keyFromScancode(SDL_Scancode scancode);

}  // namespace vx
