#include "platform/sprite_blit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vx {

namespace {

// Turned pictures step through the source in 16.16 fixed point: two adds a pixel.
using Fixed = std::int64_t;
constexpr int kFractionBits = 16;
constexpr double kOne = double(Fixed(1) << kFractionBits);

Fixed toFixed(double value) { return std::llround(value * kOne); }
int toPixel(double value) { return int(std::clamp(value, -1e9, 1e9)); }

// Nearest-neighbour sampling of a run of `from` source pixels by a run of `to`
// destination pixels: pixel i takes source pixel floor((2i + 1) from / (2 to)),
// the one under its centre. Stepped exactly, with a remainder rather than a
// rounded fraction, so a picture samples the same wherever it is clipped.
class SampleStepper {
 public:
  SampleStepper(std::int64_t first, std::int64_t from, std::int64_t to)
      : denominator_(2 * to), wholeStep_(2 * from / denominator_), restStep_(2 * from % denominator_) {
    const std::int64_t numerator = (2 * first + 1) * from;
    index_ = numerator / denominator_;
    rest_ = numerator % denominator_;
  }
  std::int64_t index() const { return index_; }
  void advance() {
    index_ += wholeStep_;
    rest_ += restStep_;
    if (rest_ >= denominator_) {
      rest_ -= denominator_;
      ++index_;
    }
  }

 private:
  std::int64_t denominator_, wholeStep_, restStep_;
  std::int64_t index_, rest_;
};

template <class Rule>
void scaledRows(Bitmap& dest, const Rect& to, const Bitmap& src, const Rect& from, Rule rule) {
  const Rect clip = intersection(to, bounds(dest));
  if (clip.empty()) return;
  const std::int64_t toWidth = std::int64_t(to.right) - to.left;
  const std::int64_t toHeight = std::int64_t(to.bottom) - to.top;
  const int count = clip.width();
  for (int y = clip.top; y < clip.bottom; ++y) {
    const auto sy = SampleStepper(std::int64_t(y) - to.top, from.height(), toHeight).index();
    const Rgb565* in = src.row(from.top + int(sy)) + from.left;
    Rgb565* out = dest.row(y) + clip.left;
    if (from.width() == toWidth) {  // unscaled: a straight run
      applyRun(out, in + (clip.left - to.left), count, rule);
    } else {
      SampleStepper sx(std::int64_t(clip.left) - to.left, from.width(), toWidth);
      for (int i = 0; i < count; ++i, sx.advance()) out[i] = rule(in[sx.index()], out[i]);
    }
  }
}

// Rounds the quotient down, for a positive divisor.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0); }

// One source coordinate of a turned picture (across or down the cell) as it
// changes over the screen: linear in both screen directions.
class SourceAxis {
 public:
  // `start` is the coordinate at the top-left pixel of the unclipped box; the
  // axis begins at the top-left visible pixel, `skipped` columns and rows on.
  SourceAxis(Fixed start, Fixed perColumn, Fixed perRow, Fixed limit, Fixed skippedColumns, Fixed skippedRows)
      : rowStart_(start + perColumn * skippedColumns + perRow * skippedRows),
        perColumn_(perColumn),
        perRow_(perRow),
        limit_(limit) {}

  Fixed at(int column) const { return rowStart_ + perColumn_ * column; }
  Fixed perColumn() const { return perColumn_; }
  void nextRow() { rowStart_ += perRow_; }

  // Narrows [first, last) to the columns where the coordinate lies inside the
  // cell, 0 <= at(column) < limit, exactly: the pixel loop needs no bounds test.
  void narrow(int& first, int& last) const {
    const std::int64_t end = last;
    std::int64_t low = first, high = end;
    if (perColumn_ > 0) {
      low = std::max(low, -floorDiv(rowStart_, perColumn_));
      high = std::min(high, -floorDiv(rowStart_ - limit_, perColumn_));
    } else if (perColumn_ < 0) {
      low = std::max(low, floorDiv(rowStart_ - limit_, -perColumn_) + 1);
      high = std::min(high, floorDiv(rowStart_, -perColumn_) + 1);
    } else if (rowStart_ < 0 || rowStart_ >= limit_) {
      high = low;
    }
    low = std::min(low, end);
    first = int(low);
    last = int(std::clamp(high, low, end));
  }

 private:
  Fixed rowStart_;
  Fixed perColumn_, perRow_, limit_;
};

struct Turn {
  double c, s;
};

// Cosine and sine of each of the 256 angles, worked out once rather than per picture.
const Turn& turnOf(int angle) {
  static const std::array<Turn, 256> kTurns = [] {
    std::array<Turn, 256> turns;
    for (int step = 0; step < 256; ++step) {
      const double turn = step * (2 * std::numbers::pi / 256);
      turns[std::size_t(step)] = {std::cos(turn), std::sin(turn)};
    }
    return turns;
  }();
  return kTurns[std::size_t(angle & 255)];
}

struct Walk {
  Fixed start, step;  // source coordinate at the run's first pixel, and per pixel
};

// Draws a run of `count` pixels, each the cell pixel under source coordinates
// (u, v) after as many steps, all of which lie inside the cell. Eight pixels
// at a time: addresses in 32-bit lanes (inside the cell every coordinate fits,
// and lanes wrap rather than overflow, so the sums are the 64-bit ones
// exactly), samples gathered straight into a register for the rule; a
// picture too large for such lanes goes one pixel at a time.
template <class Rule>
void turnedRun(Rgb565* out, int count, const Rgb565* cell, std::int64_t stride, Walk u, Walk v, bool lanesFit,
               Rule rule) {
  using Lanes = std::uint32_t __attribute__((vector_size(16)));
  constexpr Lanes kSteps = {0, 1, 2, 3};
  const auto lanes = [](Walk w) { return Lanes{} + std::uint32_t(w.start) + kSteps * std::uint32_t(w.step); };
  const auto address = [&](Lanes lu, Lanes lv) {
    return (lv >> kFractionBits) * std::uint32_t(stride) + (lu >> kFractionBits);
  };
  Lanes lu = lanes(u), lv = lanes(v);
  const std::uint32_t u4 = std::uint32_t(u.step) * 4, v4 = std::uint32_t(v.step) * 4;
  int k = 0;
  for (; lanesFit && k + 8 <= count; k += 8) {
    const Lanes a = address(lu, lv);
    lu += u4, lv += v4;
    const Lanes b = address(lu, lv);
    lu += u4, lv += v4;
    const Pixels8 src = {cell[a[0]], cell[a[1]], cell[a[2]], cell[a[3]],
                         cell[b[0]], cell[b[1]], cell[b[2]], cell[b[3]]};
    if (leavesAlone(rule, src)) continue;  // smoke and sprite edges are mostly key colour
    storePixels8(out + k, rule(src, loadPixels8(out + k)));
  }
  for (Fixed su = u.start + u.step * k, sv = v.start + v.step * k; k < count; ++k, su += u.step, sv += v.step) {
    const Rgb565 src = cell[(sv >> kFractionBits) * stride + (su >> kFractionBits)];
    if (!leavesAlone(rule, src)) out[k] = rule(src, out[k]);
  }
}

// Lanes of eight pixels that differ from the key colour, 16 bits a lane, the
// first pixel lowest.
std::array<std::uint64_t, 2> inkedLanes(const Rgb565* pixels8, Rgb565 key) {
  const auto [low, high] = keyedLanes(loadPixels8(pixels8), key);
  return {~low, ~high};
}

// How many pixels at the start of the run are of the key colour, eight at a time.
int keyedPrefix(const Rgb565* run, int count, Rgb565 key) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const auto [low, high] = inkedLanes(run + i, key);
    if (low != 0) return i + std::countr_zero(low) / 16;
    if (high != 0) return i + 4 + std::countr_zero(high) / 16;
  }
  while (i < count && run[i] == key) ++i;
  return i;
}

// How many pixels at the end of the run are of the key colour.
int keyedSuffix(const Rgb565* run, int count, Rgb565 key) {
  int end = count;
  for (; end >= 8; end -= 8) {
    const auto [low, high] = inkedLanes(run + end - 8, key);
    if (high != 0) return count - end + std::countl_zero(high) / 16;
    if (low != 0) return count - end + 4 + std::countl_zero(low) / 16;
  }
  while (end > 0 && run[end - 1] == key) --end;
  return count - end;
}

// `from` turned onto the placement; only its `sampled` part is drawn.
template <class Rule>
void turnedRows(Bitmap& dest, const TurnedPlacement& at, const Bitmap& src, const Rect& from, const Rect& sampled,
                Rule rule) {
  const auto [c, s] = turnOf(at.angle);
  // The continuous centre: for odd sizes it lies mid-pixel, like the unturned picture.
  const double centreX = at.centreX - at.width / 2 + at.width / 2.0;
  const double centreY = at.centreY - at.height / 2 + at.height / 2.0;
  const double halfW = (std::abs(c) * at.width + std::abs(s) * at.height) / 2;
  const double halfH = (std::abs(s) * at.width + std::abs(c) * at.height) / 2;
  const Rect whole{toPixel(std::floor(centreX - halfW)), toPixel(std::floor(centreY - halfH)),
                   toPixel(std::ceil(centreX + halfW)), toPixel(std::ceil(centreY + halfH))};
  const Rect box = intersection(whole, bounds(dest));
  if (box.empty()) return;

  // A screen offset d from the centre maps back into the cell as
  // u = w/2 + kx (c dx + s dy), v = h/2 + ky (c dy - s dx): the inverse turn, then
  // the scale. Everything steps from the unclipped box's corner, so clipping
  // never moves a sample.
  const double kx = from.width() / double(at.width), ky = from.height() / double(at.height);
  const double dx = whole.left + 0.5 - centreX, dy = whole.top + 0.5 - centreY;
  const Fixed skippedColumns = box.left - whole.left, skippedRows = box.top - whole.top;
  // Coordinates count from the sampled part's corner: whole pixels less, so
  // every sample stays where it was.
  const Fixed uShift = Fixed(sampled.left - from.left) << kFractionBits;
  const Fixed vShift = Fixed(sampled.top - from.top) << kFractionBits;
  SourceAxis u(toFixed(from.width() / 2.0 + kx * (c * dx + s * dy)) - uShift, toFixed(kx * c), toFixed(kx * s),
               Fixed(sampled.width()) << kFractionBits, skippedColumns, skippedRows);
  SourceAxis v(toFixed(from.height() / 2.0 + ky * (c * dy - s * dx)) - vShift, toFixed(-ky * s), toFixed(ky * c),
               Fixed(sampled.height()) << kFractionBits, skippedColumns, skippedRows);
  const Fixed du = u.perColumn(), dv = v.perColumn();
  const Rgb565* cell = src.row(sampled.top) + sampled.left;
  const std::int64_t stride = src.stride();
  constexpr Fixed kLaneRange = Fixed(1) << 31;
  const bool lanesFit = (Fixed(sampled.width()) << kFractionBits) < kLaneRange &&
                        (Fixed(sampled.height()) << kFractionBits) < kLaneRange &&
                        sampled.height() * stride < kLaneRange;
  for (int y = box.top; y < box.bottom; ++y, u.nextRow(), v.nextRow()) {
    int first = 0, last = box.width();
    u.narrow(first, last);
    v.narrow(first, last);
    turnedRun(dest.row(y) + box.left + first, last - first, cell, stride, {u.at(first), du}, {v.at(first), dv},
              lanesFit, rule);
  }
}

}  // namespace

void blitScaled(Bitmap& dest, const Rect& to, const Bitmap& src, const Rect& from,
                const BlitStyle& style) {
  if (!dest.drawingEnabled() || from.empty()) return;
  withPixelRule(style, [&](auto rule) { scaledRows(dest, to, src, from, rule); });
}

void blitTurned(Bitmap& dest, const TurnedPlacement& at, const Bitmap& src, const Rect& from,
                const BlitStyle& style, const Rect& inked) {
  const Rect& sampled = style.keyed ? inked : from;
  if (!dest.drawingEnabled() || sampled.empty() || at.width <= 0 || at.height <= 0) return;
  withPixelRule(style, [&](auto rule) { turnedRows(dest, at, src, from, sampled, rule); });
}

Rect inkBox(const Bitmap& src, const Rect& from, Rgb565 key) {
  const int width = from.width();
  const auto inked = [&](int y) { return keyedPrefix(src.row(y) + from.left, width, key) < width; };
  int top = from.top, bottom = from.bottom;
  while (top < bottom && !inked(top)) ++top;
  if (top == bottom) return {};
  while (!inked(bottom - 1)) --bottom;
  int left = from.right, right = from.left;
  for (int y = top; y < bottom; ++y) {
    const Rgb565* row = src.row(y);
    left = from.left + keyedPrefix(row + from.left, left - from.left, key);
    right = from.right - keyedSuffix(row + right, from.right - right, key);
  }
  return {left, top, right, bottom};
}

}  // namespace vx
