#include "platform/thick_arc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/pixel_ops.h"

namespace vx {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Vec {
  double x, y;
};

struct Box {
  double left, top, right, bottom;
};

double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Positive when b lies clockwise on screen from a (within half a turn).
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// The ring of the circle widened to `reach` on both sides, cut to the arc's
// angles; the ends are discs, as a round pen leaves them.
class ArcBand {
 public:
  ArcBand(double centreX, double centreY, double radius, double start, double sweep, double width)
      : cx_(centreX), cy_(centreY), radius_(radius), reach_(width / 2 + 0.5), sweep_(sweep),
        startDir_{std::cos(start), std::sin(start)}, endDir_{std::cos(start - sweep), std::sin(start - sweep)} {}

  // The box around the arc: its ends and whichever of the circle's four
  // extreme points it passes, widened by the reach.
  Box box() const {
    Box box{kInfinity, kInfinity, -kInfinity, -kInfinity};
    const auto include = [&](Vec dir) {
      box.left = std::min(box.left, cx_ + radius_ * dir.x - reach_);
      box.right = std::max(box.right, cx_ + radius_ * dir.x + reach_);
      box.top = std::min(box.top, cy_ + radius_ * dir.y - reach_);
      box.bottom = std::max(box.bottom, cy_ + radius_ * dir.y + reach_);
    };
    include(startDir_);
    include(endDir_);
    for (const Vec extreme : {Vec{1, 0}, Vec{0, 1}, Vec{-1, 0}, Vec{0, -1}})
      if (covers(extreme)) include(extreme);
    return box;
  }

  // The x range of the band's outer circle at height y (empty when low > high).
  void outerChord(double y, double& low, double& high) const {
    const double dy = y - cy_, outer = radius_ + reach_;
    const double half = std::abs(dy) < outer ? std::sqrt(outer * outer - dy * dy) : -1;
    low = cx_ - half;
    high = cx_ + half;
  }

  // The x range of the band's hole at height y, where nothing is drawn.
  void innerChord(double y, double& low, double& high) const {
    const double dy = y - cy_, inner = radius_ - reach_;
    const double half = inner > 0 && std::abs(dy) < inner ? std::sqrt(inner * inner - dy * dy) : -1;
    low = cx_ - half;
    high = cx_ + half;
  }

  void paintRow(Rgb565* row, int first, int last, double y, Rgb565 colour) const {
    const double dy = y - cy_;
    for (int x = first; x <= last; ++x) {
      const double dx = x + 0.5 - cx_;
      const double distance = covers({dx, dy}) ? std::abs(length(dx, dy) - radius_) : endDistance(dx, dy);
      const int cover = int(std::clamp(reach_ - distance, 0.0, 1.0) * 255 + 0.5);
      if (cover == 255) row[x] = colour;
      else if (cover > 0) row[x] = blend565(colour, row[x], cover);
    }
  }

 private:
  // Whether direction p from the centre lies within the arc's angles.
  bool covers(Vec p) const {
    if (sweep_ >= 2 * std::numbers::pi) return true;
    if (sweep_ <= std::numbers::pi) return cross(endDir_, p) >= 0 && cross(p, startDir_) >= 0;
    return !(cross(startDir_, p) > 0 && cross(p, endDir_) > 0);  // outside the smaller gap
  }

  double endDistance(double dx, double dy) const {
    return std::min(length(dx - radius_ * startDir_.x, dy - radius_ * startDir_.y),
                    length(dx - radius_ * endDir_.x, dy - radius_ * endDir_.y));
  }

  double cx_, cy_, radius_, reach_, sweep_;
  Vec startDir_, endDir_;
};

int pixelAtOrAfter(double edge, int limit) { return int(std::clamp(std::ceil(edge - 0.5), 0.0, double(limit))); }
int pixelAtOrBefore(double edge, int limit) {
  return int(std::clamp(std::floor(edge - 0.5), -1.0, double(limit - 1)));
}

}  // namespace

void drawThickArc(Bitmap& dest, double centreX, double centreY, double radius, double start, double sweep,
                  double width, Rgb565 colour) {
  if (sweep <= 0 || radius <= 0) return;
  const ArcBand band(centreX, centreY, radius, start, sweep, width);
  const Box box = band.box();
  const int firstRow = pixelAtOrAfter(box.top, dest.height());
  const int lastRow = pixelAtOrBefore(box.bottom, dest.height());
  for (int y = firstRow; y <= lastRow; ++y) {
    const double centreY = y + 0.5;
    double outerLow, outerHigh, innerLow, innerHigh;
    band.outerChord(centreY, outerLow, outerHigh);
    if (outerLow > outerHigh) continue;
    band.innerChord(centreY, innerLow, innerHigh);
    const int first = pixelAtOrAfter(std::max(outerLow, box.left), dest.width());
    const int last = pixelAtOrBefore(std::min(outerHigh, box.right), dest.width());
    if (innerLow > innerHigh) {
      band.paintRow(dest.row(y), first, last, centreY, colour);
    } else {  // the hole splits the row in two
      band.paintRow(dest.row(y), first, std::min(last, pixelAtOrBefore(innerLow + 1, dest.width())), centreY,
                    colour);
      band.paintRow(dest.row(y), std::max(first, pixelAtOrAfter(innerHigh - 1, dest.width())), last, centreY,
                    colour);
    }
  }
}

}  // namespace vx
