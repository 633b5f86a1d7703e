#pragma once
// Guarded integers in the game's files are followed by a check value, so that
// a hand-edited number reads as 0.
#include <cstdint>

namespace vx {

// v * 18 + 18961 in 32-bit signed arithmetic (wrapping like the files expect).
constexpr int checkValue(int v) { return int(std::uint32_t(v) * 18u + 18961u); }

// The guarded value, or 0 when its check value does not match.
constexpr int validated(int v, int check) { return checkValue(v) == check ? v : 0; }

}  // namespace vx
