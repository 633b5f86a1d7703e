#pragma once
// What the crew calls a ship's warheads when loading them and when the
// magazine runs dry.
#include <string_view>

#include "state/tlod.h"

namespace vx {

constexpr int kSpecialWarhead = 1;   // the faction's own warhead
constexpr int kStandardWarhead = 2;  // the one every faction carries

// "Loading ..." for the warhead kind, or empty when the crew says nothing.
std::string_view warheadLoadingLine(const Tlod& ship, int kind);

// "We have exhausted ..." for the warhead kind, or empty when the crew says nothing.
std::string_view warheadsExhaustedLine(const Tlod& ship, int kind);

}  // namespace vx
