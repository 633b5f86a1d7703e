#pragma once
// The player's key map in the user folder ("data/keymap.txt").
#include <functional>
#include <string>

#include "platform/data_tree.h"
#include "platform/key_map.h"

namespace vx {

inline constexpr std::string_view kKeyMapPath = "data\\keymap.txt";

// The key map the player wrote, or the defaults, which are written to the
// file first when there is none. Every problem (a line that cannot be read,
// a file that cannot be read or written) goes to `report` as one message
// naming the file; the map that comes back is always usable.
KeyMap loadKeyMapFile(const DataTree& userFiles, const std::function<void(const std::string&)>& report);

}  // namespace vx
