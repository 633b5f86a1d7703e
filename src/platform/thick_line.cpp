#include "platform/thick_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/pixel_ops.h"

namespace vx {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Interval {
  double low = kInfinity, high = -kInfinity;
  bool empty() const { return low > high; }
  void include(const Interval& other) {
    if (other.empty()) return;
    low = std::min(low, other.low);
    high = std::max(high, other.high);
  }
};

Interval intersect(const Interval& a, const Interval& b) {
  return {std::max(a.low, b.low), std::min(a.high, b.high)};
}

// The x for which slope * x + offset lies in [low, high]; `inverse` is 1 / slope.
Interval solve(double slope, double inverse, double offset, double low, double high) {
  if (slope == 0) return offset >= low && offset <= high ? Interval{-kInfinity, kInfinity} : Interval{};
  double a = (low - offset) * inverse, b = (high - offset) * inverse;
  if (a > b) std::swap(a, b);
  return {a, b};
}

double reciprocal(double value) { return value == 0 ? 0 : 1 / value; }

// The line as a capsule: every point within `reach` of the segment gets some
// colour, fading over the last pixel (reach is half the width plus half a pixel).
class Capsule {
 public:
  Capsule(double x0, double y0, double x1, double y1, double width)
      : x0_(x0), y0_(y0), x1_(x1), y1_(y1), length_(std::hypot(x1 - x0, y1 - y0)), reach_(width / 2 + 0.5) {
    if (length_ > 0) {
      dirX_ = (x1 - x0) / length_;
      dirY_ = (y1 - y0) / length_;
    }
    alongSlopeInverse_ = reciprocal(dirX_);
    acrossSlopeInverse_ = reciprocal(-dirY_);
  }

  double top() const { return std::min(y0_, y1_) - reach_; }
  double bottom() const { return std::max(y0_, y1_) + reach_; }

  // Where the horizontal line at height y crosses the capsule: the two end
  // discs and the straight body between them, one interval as the shape is convex.
  Interval span(double y) const {
    Interval span;
    span.include(discChord(x0_, y0_, y));
    span.include(discChord(x1_, y1_, y));
    const double alongOffset = dirY_ * (y - y0_) - dirX_ * x0_;
    const double acrossOffset = dirX_ * (y - y0_) + dirY_ * x0_;
    span.include(intersect(solve(dirX_, alongSlopeInverse_, alongOffset, 0, length_),
                           solve(-dirY_, acrossSlopeInverse_, acrossOffset, -reach_, reach_)));
    return span;
  }

  // Colours the row's pixels first..last (inclusive) whose centres lie at height
  // y, each by how much of it the line covers. Along and across the line, the
  // pixel centre's position changes by a constant step per pixel.
  void paintRow(Rgb565* row, int first, int last, double y, Rgb565 colour) const {
    const double qx = first + 0.5 - x0_, qy = y - y0_;
    double along = dirX_ * qx + dirY_ * qy, across = dirX_ * qy - dirY_ * qx;
    for (int x = first; x <= last; ++x, along += dirX_, across -= dirY_) {
      const double distance = along < 0 ? std::hypot(x + 0.5 - x0_, qy)
                              : along > length_ ? std::hypot(x + 0.5 - x1_, y - y1_)
                                                : std::abs(across);
      const int cover = int(std::clamp(reach_ - distance, 0.0, 1.0) * 255 + 0.5);
      if (cover == 255) row[x] = colour;
      else if (cover > 0) row[x] = blend565(colour, row[x], cover);
    }
  }

 private:
  Interval discChord(double cx, double cy, double y) const {
    const double dy = y - cy;
    if (std::abs(dy) >= reach_) return {};
    const double half = std::sqrt(reach_ * reach_ - dy * dy);
    return {cx - half, cx + half};
  }

  double x0_, y0_, x1_, y1_;
  double length_, reach_;
  double dirX_ = 1, dirY_ = 0;
  double alongSlopeInverse_, acrossSlopeInverse_;
};

int clampedPixel(double value, int limit) { return int(std::clamp(value, -1.0, double(limit))); }

}  // namespace

void drawThickLine(Bitmap& dest, double x0, double y0, double x1, double y1, double width,
                   Rgb565 colour) {
  const Capsule line(x0, y0, x1, y1, width);
  const int firstRow = std::max(0, clampedPixel(std::floor(line.top()), dest.height()));
  const int lastRow = std::min(dest.height(), clampedPixel(std::ceil(line.bottom()), dest.height()));
  for (int y = firstRow; y < lastRow; ++y) {
    const double centreY = y + 0.5;
    const Interval span = line.span(centreY);
    if (span.empty()) continue;
    // Pixels whose centres fall inside the span.
    const int first = std::max(0, clampedPixel(std::ceil(span.low - 0.5), dest.width()));
    const int last = std::min(dest.width() - 1, clampedPixel(std::floor(span.high - 0.5), dest.width()));
    line.paintRow(dest.row(y), first, last, centreY, colour);
  }
}

}  // namespace vx
