#pragma once
// Colours as the game writes them (Windows 0x00BBGGRR values) and as the back
// surface stores them (RGB565).
#include <cstdint>

namespace vx {

using TColor = std::uint32_t;   // 0x00BBGGRR
using Rgb565 = std::uint16_t;

constexpr TColor rgbColor(int r, int g, int b) {
  return TColor(r & 255) | (TColor(g & 255) << 8) | (TColor(b & 255) << 16);
}
constexpr int redOf(TColor c) { return int(c & 255); }
constexpr int greenOf(TColor c) { return int((c >> 8) & 255); }
constexpr int blueOf(TColor c) { return int((c >> 16) & 255); }

constexpr Rgb565 rgb565(int r, int g, int b) {
  return Rgb565(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}
constexpr Rgb565 toRgb565(TColor c) { return rgb565(redOf(c), greenOf(c), blueOf(c)); }

// Expands a 565 value back to 8 bits per channel (low bits replicated).
constexpr int red565(Rgb565 p) { int r = (p >> 11) & 31; return (r << 3) | (r >> 2); }
constexpr int green565(Rgb565 p) { int g = (p >> 5) & 63; return (g << 2) | (g >> 4); }
constexpr int blue565(Rgb565 p) { int b = p & 31; return (b << 3) | (b >> 2); }

namespace colors {
constexpr TColor black = 0;
constexpr TColor white = 16777215;
constexpr TColor red = 255;
constexpr TColor yellow = 65535;
constexpr TColor green = 32768;
}  // namespace colors

}  // namespace vx
