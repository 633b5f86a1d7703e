/*
 * Paints relief parts onto a light field one at a time. Each part's contours give a signed
 * distance per pixel, which yields antialiased coverage, a depth for the rise profile and texture,
 * and so a height whose central differences give the normal for shading. add first darkens what
 * lies under the part's offset shadow, then blends the shaded part over it by coverage and
 * accumulates that coverage in cover_. Overlays, lights, glows and streaks are drawn in centred
 * coordinates into the same field, and finishInto lifts covered pixels to the floor and cuts dim
 * light before painting the sprite.
 */
#include "art/ship_exotic_relief.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/fx_vector.h"
#include "art/ui_glow.h"

namespace vx::art {

namespace {

// Stored light dimmer than this is cut to black; kept low so the hull's dark
// plating keeps its colour instead of being crushed towards the cut.
constexpr double kBlackCut = 0.025;

// Normalised, so a level normal (0, 0, 1) receives exactly kLight.z; shade divides by that to make
// level ground the reference brightness.
const Vec3 kLight = normalized({-1, -1, 1.4});             // upper left, towards the viewer
// Half-vector for the highlight: the eye looks straight down along +z.
const Vec3 kHalfway = normalized(kLight + Vec3{0, 0, 1});  // between light and eye

// Half-open pixel rectangle in canvas pixels; a box whose right is at or left of its left is
// empty.
struct PixelBox {
  int left, top, right, bottom;  // right and bottom exclusive
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

// Projects p onto ab and clamps t to 0..1 so points past either end measure to that endpoint; a
// zero-length segment measures to a. Example: a (0,0), b (4,0), p (6,3) gives t = 24/16 = 1.5,
// clamped to 1, so the nearest point is (4,0) and the result is 4 + 9 = 13.
double segmentDistanceSquared(Point2 p, Point2 a, Point2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
  const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return ex * ex + ey * ey;
}

// On a level surface the diffuse factor is exactly 1, so the albedo term shows it unchanged;
// slopes facing the light go above 1, slopes turned away drop towards ambient. The texel's glow is
// added after shading, so it is never darkened.
Rgb shade(const Texel& texel, const Finish& finish, const Vec3& normal) {
  const double flat = kLight.z;  // what a level surface receives: it shows the albedo as is
  const double diffuse = std::max(0.0, dot(normal, kLight)) / flat;
  const double highlight = std::pow(std::max(0.0, dot(normal, kHalfway)), finish.gloss);
  return texel.albedo * (finish.ambient + (1 - finish.ambient) * diffuse) + finish.sheen * (finish.shine * highlight) +
         texel.glow;
}

// A part sampled over its box: edge distance, surface height and texels.
class SampledPart {
 public:
  // Samples each box pixel once. Pixels at distance -0.5 or less get no coverage in add, so they
  // skip the texture and keep height 0 and a default texel. Depth is clamped at 0 so the
  // antialiased fringe samples the texture right at the edge.
  SampledPart(const ReliefPart& part, PixelBox box, const std::function<Point2(int, int)>& centred)
      : box_(box), distance_(count()), height_(count(), 0.0), texels_(count()) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) {
        const std::size_t i = index(x, y);
        const Point2 p = centred(x, y);
        distance_[i] = signedDistance(part.contours, p);
        if (distance_[i] <= -0.5) continue;
        const double depth = std::max(distance_[i], 0.0);
        texels_[i] = part.texture(p, depth);
        height_[i] = riseAt(part.rise, depth) + texels_[i].bump;
      }
  }

  bool contains(int x, int y) const { return x >= box_.left && y >= box_.top && x < box_.right && y < box_.bottom; }
  double distance(int x, int y) const { return distance_[index(x, y)]; }
  const Texel& texel(int x, int y) const { return texels_[index(x, y)]; }
  // Central differences over neighbours; heightAt reads 0 outside the box, which is why boxOf pads
  // the part by two or more pixels.
  Vec3 normal(int x, int y) const {
    return normalized(
        {-(heightAt(x + 1, y) - heightAt(x - 1, y)) / 2, -(heightAt(x, y + 1) - heightAt(x, y - 1)) / 2, 1});
  }

 private:
  // Sizes are multiplied as size_t so a large box does not overflow int.
  std::size_t count() const { return std::size_t(box_.width()) * std::size_t(box_.height()); }
  std::size_t index(int x, int y) const {
    return std::size_t(y - box_.top) * std::size_t(box_.width()) + std::size_t(x - box_.left);
  }
  // Outside the box the part is treated as flat ground at height 0.
  double heightAt(int x, int y) const { return contains(x, y) ? height_[index(x, y)] : 0.0; }

  PixelBox box_;
  std::vector<double> distance_, height_;
  std::vector<Texel> texels_;
};

// The pixels a part covers on a canvas of this size, with room for its shadow.
PixelBox boxOf(const ReliefPart& part, int width, int height, int reach) {
  // With no points the minimum stays above the maximum, the resulting box has negative width and
  // add returns without drawing.
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const Contour& contour : part.contours)
    for (const Point2& p : contour) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  // Margin for the normals at the edge, and the reach of the shadow.
  return {std::max(0, int(std::floor(minX + width / 2.0)) - 2), std::max(0, int(std::floor(minY + height / 2.0)) - 2),
          std::min(width, int(std::ceil(maxX + width / 2.0)) + 3 + reach),
          std::min(height, int(std::ceil(maxY + height / 2.0)) + 3 + reach)};
}

}  // namespace

// Keeps the smallest squared distance over every edge of every contour and takes one root at the
// end. The crossing test toggles a single flag across all contours, so a contour inside another
// makes a hole; its condition rules out horizontal edges, so the division never meets b.y == a.y.
// With no edges the result is minus infinity, counted as outside.
double signedDistance(std::span<const Contour> contours, Point2 p) {
  double nearest = std::numeric_limits<double>::infinity();
  bool inside = false;
  for (const Contour& contour : contours) {
    for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
      const Point2 a = contour[j], b = contour[i];
      nearest = std::min(nearest, segmentDistanceSquared(p, a, b));
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
  }
  const double distance = std::sqrt(nearest);
  return inside ? distance : -distance;
}

// Depth 0 or less is the edge or outside, so it stays flat. Example with depth 6, height 6 and d =
// 3: Dome gives t = 0.5 and 6 * sqrt(0.75) ≈ 5.2, a quarter circle; Facet gives 3, a straight
// slope.
double riseAt(const Rise& rise, double d) {
  if (d <= 0) return 0;
  switch (rise.profile) {
    case Profile::Dome: {
      const double t = 1 - std::min(d / rise.depth, 1.0);
      return rise.height * std::sqrt(1 - t * t);
    }
    case Profile::Facet:
      return rise.height * std::min(d / rise.depth, 1.0);
    case Profile::Slab:
      return rise.height * smoothstep(0, rise.depth, d);
  }
  // Reached only for a profile value outside the enum.
  return 0;
}

// Same colour everywhere, with no glow and no bump; position and depth are ignored.
Texture plain(Rgb albedo) {
  return [albedo](Point2, double) { return Texel{albedo, {}, 0}; };
}

// cover_ holds one coverage per pixel, starting at 0 for uncovered.
ReliefCanvas::ReliefCanvas(int width, int height, Rgb floor)
    : field_(width, height), cover_(std::size_t(width) * std::size_t(height), 0.0), floor_(floor) {}

// Pixel centres relative to the picture's middle: with width 64, x = 0 maps to -31.5 and x = 32 to
// 0.5.
Point2 ReliefCanvas::centred(int x, int y) const { return {x + 0.5 - width() / 2.0, y + 0.5 - height() / 2.0}; }

void ReliefCanvas::add(const ReliefPart& part) {
  // Shadow offset in whole pixels; boxOf grows the box by it down and right so the shadow fits.
  const int cast = int(std::lround(part.shadow));
  const PixelBox box = boxOf(part, width(), height(), cast);
  if (box.width() <= 0 || box.height() <= 0) return;
  const SampledPart sampled(part, box, [this](int x, int y) { return centred(x, y); });
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      Rgb& pixel = field_.at(x, y);
      // The shadow is applied before the part is painted, so it survives only where the part does
      // not cover. Pixel (x, y) is shaded by the part's distance at (x - cast, y - cast); right on
      // that offset edge the smoothstep is 0.5, taking away 30%, and deep inside up to 60%.
      if (cast > 0 && sampled.contains(x - cast, y - cast))
        pixel *= 1 - 0.6 * smoothstep(-0.6 * cast, 0.6 * cast, sampled.distance(x - cast, y - cast));
      // Half a pixel of antialiasing: distance 0.2 inside gives coverage 0.7, distance -0.5 gives
      // 0.
      const double coverage = clamp01(sampled.distance(x, y) + 0.5);
      if (coverage <= 0) continue;
      pixel = pixel * (1 - coverage) + shade(sampled.texel(x, y), part.finish, sampled.normal(x, y)) * coverage;
      double& covered = cover_[std::size_t(y) * std::size_t(width()) + std::size_t(x)];
      // Union of coverages that stays within 0..1: two layers of 0.5 give 0.5 + 0.5 * 0.5 = 0.75.
      covered += coverage * (1 - covered);
    }
}

// A fresh transparent image per call, translated so the drawing's origin is the picture's centre.
ArtImage ReliefCanvas::layer(const std::function<void(cairo_t*)>& draw) const {
  ArtImage image(width(), height());
  cairo_translate(image.cr(), width() / 2.0, height() / 2.0);
  draw(image.cr());
  return image;
}

void ReliefCanvas::overlay(const std::function<void(cairo_t*)>& draw) {
  ArtImage image = layer(draw);
  field_.composite(image);
}

// The sharp image must be added before blur, which changes the image in place; the blurred copy
// then adds the halo scaled by gain.
void ReliefCanvas::addLight(const std::function<void(cairo_t*)>& draw, int radius, double gain) {
  ArtImage image = layer(draw);
  field_.addField(LightField::fromImage(image), 0, 0);
  blur(image, radius);
  field_.addField(LightField::fromImage(image), 0, 0, gain);
}

// Converts the centred point into the field's pixel coordinates.
void ReliefCanvas::glow(Point2 at, double radius, const Rgb& colour) {
  field_.addGlow(at.x + width() / 2.0, at.y + height() / 2.0, radius, colour);
}

void ReliefCanvas::streak(Point2 from, Point2 to, double width, const Rgb& colour) {
  // this-> is needed because the width parameter hides the member function.
  const double cx = this->width() / 2.0, cy = height() / 2.0;
  field_.addStreak(from.x + cx, from.y + cy, to.x + cx, to.y + cy, width, colour, colour);
}

void ReliefCanvas::finishInto(ArtImage& sprite) const {
  // Works on a copy, so the canvas itself stays unchanged by finishing.
  LightField lifted = field_;
  // Stored light is cut at kBlackCut and stretched back to full range; the
  // floor is raised by as much so that it survives the cut.
  const Rgb floor = floor_ * (1 - kBlackCut) + Rgb{kBlackCut, kBlackCut, kBlackCut};
  // Only covered pixels are lifted, each to at least floor times its coverage, so partly covered
  // edges fade out instead of ending in a hard dark rim; glow off the hull is left as it is.
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const double covered = cover_[std::size_t(y) * std::size_t(width()) + std::size_t(x)];
      if (covered <= 0) continue;
      Rgb& pixel = lifted.at(x, y);
      pixel = {std::max(pixel.r, floor.r * covered), std::max(pixel.g, floor.g * covered),
               std::max(pixel.b, floor.b * covered)};
    }
  ArtImage image = lifted.toImage(kBlackCut);
  cairo_t* cr = sprite.cr();
  cairo_save(cr);
  // Identity matrix so the image lands at device pixel (0, 0) whatever transform the sprite's
  // context carries; save and restore bring back that transform and source.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, image.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace vx::art
