#pragma once
// Comparing names the player types, where letter case does not matter.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace vx {

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace vx
