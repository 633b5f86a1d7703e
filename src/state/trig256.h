#pragma once
// Angles of 256 steps per turn: step 0 points along +x, +64 is a quarter turn
// clockwise on screen (y grows downwards).
#include <array>
#include <cmath>
#include <numbers>

namespace vx {

namespace detail {
inline const std::array<double, 256>& cosineTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int a = 0; a < 256; ++a) t[a] = std::cos(a * 2 * std::numbers::pi / 256);
    return t;
  }();
  return table;
}
}  // namespace detail

inline double Cos256(int angle) { return detail::cosineTable()[unsigned(angle) & 255u]; }
inline double Sin256(int angle) { return Cos256(angle - 64); }

}  // namespace vx
