#pragma once
// Per-pixel rules shared by the sprite and text blitters: opacity blending of
// RGB565 values, the colour key, and clipped rectangle fills.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/bitmap.h"

namespace vx {

namespace detail {
// An RGB565 value spread over a 64-bit word, blue at bit 0, green at bit 21 and
// red at bit 42: each lane has room for a channel times 255 plus rounding, so
// all three channels blend with two multiplications.
constexpr std::uint64_t spread565(Rgb565 p) {
  return (p & 0x1Fu) | (std::uint64_t(p & 0x7E0u) << 16) | (std::uint64_t(p & 0xF800u) << 31);
}
constexpr Rgb565 pack565(std::uint64_t lanes) {
  return Rgb565((lanes & 0x1Fu) | ((lanes >> 16) & 0x7E0u) | ((lanes >> 31) & 0xF800u));
}
constexpr std::uint64_t lanes(std::uint64_t each) { return each | (each << 21) | (each << 42); }
}  // namespace detail

// (src * opacity + dst * (255 - opacity)) / 255 per 565 channel, rounded to
// nearest; opacity 0..255. Exact, using the (v + 128 + (v + 128) / 256) / 256 form.
constexpr Rgb565 blend565(Rgb565 src, Rgb565 dst, int opacity) {
  using namespace detail;
  const std::uint64_t v = spread565(src) * std::uint64_t(opacity) +
                          spread565(dst) * std::uint64_t(255 - opacity) + lanes(128);
  // The mask keeps each lane's shifted value from picking up its upper neighbour.
  return pack565((v + ((v >> 8) & lanes(0x1FFF))) >> 8);
}

// Eight pixels side by side: the rules below also work on whole runs, eight
// pixels per instruction where the scalar form spends dozens on one.
using Pixels8 = Rgb565 __attribute__((vector_size(16)));

// blend565 on eight pixels at once, each with its own opacity and each channel
// in its own 16-bit lane (a channel times 255 plus rounding stays below 2^14).
// Bit for bit the same; opacity 0 leaves the destination as it was.
inline Pixels8 blend565(Pixels8 src, Pixels8 dst, Pixels8 opacity) {
  const Pixels8 take = opacity, keep = 255 - opacity;
  const auto channel = [&](Pixels8 s, Pixels8 d) {
    const Pixels8 v = s * take + d * keep + 128;
    return (v + (v >> 8)) >> 8;
  };
  return channel(src >> 11, dst >> 11) << 11 | channel((src >> 5) & 63, (dst >> 5) & 63) << 5 |
         channel(src & 31, dst & 31);
}
inline Pixels8 blend565(Pixels8 src, Pixels8 dst, int opacity) {
  return blend565(src, dst, Pixels8{} + Rgb565(opacity));
}

inline Pixels8 loadPixels8(const Rgb565* from) {
  Pixels8 pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}
inline void storePixels8(Rgb565* to, Pixels8 pixels) { std::memcpy(to, &pixels, sizeof pixels); }

// Which of eight pixels are of the key colour, as two words of four 16-bit
// lanes each (all ones where keyed), the first pixel lowest.
inline std::array<std::uint64_t, 2> keyedLanes(Pixels8 pixels, Rgb565 key) {
  static_assert(std::endian::native == std::endian::little, "lanes are counted from the low end");
  const Pixels8 mask = Pixels8(pixels == key);
  std::array<std::uint64_t, 2> words;
  std::memcpy(words.data(), &mask, sizeof words);
  return words;
}

// How a source pixel (or eight) lands on the destination below it.
struct CopyRule {
  template <class P>
  P operator()(P src, P) const { return src; }
};
struct BlendRule {
  int opacity;
  template <class P>
  P operator()(P src, P dst) const { return blend565(src, dst, opacity); }
};
// Pixels of the key colour leave the destination untouched.
template <class Rule>
struct KeyedRule {
  Rgb565 key;
  Rule rule;
  Rgb565 operator()(Rgb565 src, Rgb565 dst) const { return src == key ? dst : rule(src, dst); }
  Pixels8 operator()(Pixels8 src, Pixels8 dst) const {
    const Pixels8 isKey = Pixels8(src == key);
    return (dst & isKey) | (rule(src, dst) & ~isKey);
  }
  // Pixels of the key colour: the destination need not even be read.
  bool leavesAlone(Rgb565 src) const { return src == key; }
  bool leavesAlone(Pixels8 src) const {
    const auto [low, high] = keyedLanes(src, key);
    return (low & high) == ~std::uint64_t(0);
  }
};

// Whether a rule leaves the destination under these source pixels as it is.
template <class Rule, class P>
bool leavesAlone(const Rule& rule, P src) {
  if constexpr (requires { rule.leavesAlone(src); }) return rule.leavesAlone(src);
  else return false;
}

// out[i] = rule(in[i], out[i]) along a run; `in` and `out` do not overlap.
template <class Rule>
void applyRun(Rgb565* out, const Rgb565* in, int count, Rule rule) {
  int i = 0;
  for (; i + 8 <= count; i += 8) storePixels8(out + i, rule(loadPixels8(in + i), loadPixels8(out + i)));
  for (; i < count; ++i) out[i] = rule(in[i], out[i]);
}

struct BlitStyle {
  bool keyed = false;
  Rgb565 key = 0;
  int opacity = 255;  // 0..255, values outside clamp
};

// Calls fn with the cheapest rule that draws with the style; nothing for a
// fully transparent style.
template <class Fn>
void withPixelRule(const BlitStyle& style, Fn&& fn) {
  if (style.opacity <= 0) return;
  if (style.opacity >= 255) {
    if (style.keyed) fn(KeyedRule<CopyRule>{style.key, {}});
    else fn(CopyRule{});
  } else {
    if (style.keyed) fn(KeyedRule<BlendRule>{style.key, {style.opacity}});
    else fn(BlendRule{style.opacity});
  }
}

inline Rect bounds(const Bitmap& bitmap) { return {0, 0, bitmap.width(), bitmap.height()}; }

inline Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

inline void fillClipped(Bitmap& dest, const Rect& area, Rgb565 colour) {
  const Rect clip = intersection(area, bounds(dest));
  if (clip.empty()) return;
  for (int y = clip.top; y < clip.bottom; ++y)
    std::fill(dest.row(y) + clip.left, dest.row(y) + clip.right, colour);
}

}  // namespace vx
