/*
 * Builds a hull as a grid of cells, each holding height, coverage, albedo, gloss, grain and
 * emitted light. Each drawing call visits only the cells in a box around its points and blends its
 * effect by antialiased coverage, so calls stack in the order they are made. plate lifts and
 * recolours; groove and the markings change only what lies on the hull, scaled by its coverage;
 * the light calls add light regardless of coverage. heightAt feeds the lighting pass, reading 0
 * off the picture.
 */
#include "art/ship_warrior_relief.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/ship_warrior_polygon.h"

namespace vx::art {

namespace {

// Coverage of a pixel whose centre lies `distance` inside an edge.
double coverageAt(double distance) { return clamp01(distance + 0.5); }

// 1 on a line, easing to 0 at `radius` from it.
double bump(double distance, double radius) {
  // Raised cosine: half of radius away gives 0.5.
  return distance < radius ? 0.5 * (1 + std::cos(std::numbers::pi * distance / radius)) : 0.0;
}

}  // namespace

HullRelief::HullRelief(int width, int height, std::uint32_t seed)
    : width_(width), height_(height), seed_(seed), cells_(std::size_t(width) * std::size_t(height)) {}

template <typename Visit>
void HullRelief::forEachCellNear(std::span<const Point2> points, double margin, Visit visit) {
  if (points.empty()) return;
  const auto [left, right] =
      std::minmax_element(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.x < b.x; });
  const auto [top, bottom] =
      std::minmax_element(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.y < b.y; });
  const int x0 = std::max(0, int(std::floor(left->x - margin)));
  const int x1 = std::min(width_, int(std::ceil(right->x + margin)) + 1);
  const int y0 = std::max(0, int(std::floor(top->y - margin)));
  const int y1 = std::min(height_, int(std::ceil(bottom->y + margin)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      visit(cells_[std::size_t(y) * std::size_t(width_) + std::size_t(x)], x + 0.5, y + 0.5);
}

// Heights add to what lies beneath, so plates stack. rim * (2 - rim) eases out to the full raise:
// with bevel 1.5 and a centre 0.75 inside, rim is 0.5, the curve 0.75, and a raise of 2 adds 1.5.
// The 0.1 floors keep a zero bevel or reach from dividing by zero.
void HullRelief::plate(std::span<const Point2> outline, const HullMaterial& material, const PlateProfile& profile) {
  forEachCellNear(outline, 1, [&](Cell& cell, double px, double py) {
    const double inside = signedDistance(outline, {px, py});
    const double coverage = coverageAt(inside);
    if (coverage <= 0) return;
    const double rim = clamp01(inside / std::max(profile.bevel, 0.1));
    const double crown = clamp01(inside / std::max(profile.domeReach, 0.1));
    const double top = cell.height + profile.raise * rim * (2 - rim) + profile.dome * crown * (2 - crown);
    cell.height = lerp(cell.height, top, coverage);
    cell.albedo = mix(cell.albedo, material.colour, coverage);
    cell.gloss = lerp(cell.gloss, material.gloss, coverage);
    cell.grain = lerp(cell.grain, material.grain, coverage);
    cell.coverage = 1 - (1 - cell.coverage) * (1 - coverage);
  });
}

// The extra half pixel in radius antialiases the seam edge; scaling by coverage leaves cells off
// the hull untouched. Positive depth darkens by up to 30%; negative depth raises a rib and
// brightens by up to 10%.
void HullRelief::groove(std::span<const Point2> line, double width, double depth) {
  const double radius = width / 2 + 0.5;
  forEachCellNear(line, radius, [&](Cell& cell, double px, double py) {
    const double cut = bump(lineDistance(line, {px, py}), radius) * cell.coverage;
    cell.height -= depth * cut;
    // Grime settles in seams; ribs catch a little more light.
    cell.albedo *= 1 - (depth > 0 ? 0.3 : -0.1) * cut;
  });
}

void HullRelief::mark(std::span<const Point2> outline, const Rgb& colour, double opacity) {
  forEachCellNear(outline, 1, [&](Cell& cell, double px, double py) {
    const double amount = coverageAt(signedDistance(outline, {px, py})) * opacity * cell.coverage;
    cell.albedo = mix(cell.albedo, colour, amount);
  });
}

// Each unit step of px + py moves phase by 2 / period, and the band scales phase changes by period
// / 2, so a stripe's colour turns over about one pixel; e.g. period 8 gives 0.25 per step times 4.
void HullRelief::markStriped(std::span<const Point2> outline, const Rgb& first, const Rgb& second, double period) {
  forEachCellNear(outline, 1, [&](Cell& cell, double px, double py) {
    const double amount = coverageAt(signedDistance(outline, {px, py})) * cell.coverage;
    // Soft-edged stripes: a triangle wave sharpened to about a pixel.
    const double phase = std::abs(std::fmod((px + py) / period + 1000, 1.0) - 0.5) * 2;
    const double band = clamp01((phase - 0.5) * period / 2 + 0.5);
    cell.albedo = mix(cell.albedo, mix(second, first, band), amount);
  });
}

// Light is added rather than blended and not scaled by coverage, so it also shows off the hull.
void HullRelief::light(std::span<const Point2> outline, const Rgb& colour) {
  forEachCellNear(outline, 1, [&](Cell& cell, double px, double py) {
    cell.light += colour * coverageAt(signedDistance(outline, {px, py}));
  });
}

void HullRelief::lightLine(std::span<const Point2> line, double width, const Rgb& colour) {
  const double radius = width / 2 + 0.5;
  forEachCellNear(line, radius, [&](Cell& cell, double px, double py) {
    cell.light += colour * bump(lineDistance(line, {px, py}), radius);
  });
}

// A one-point span makes the visited box the circle's bounding square; the falloff (1 - s²)² gives
// 0.5625 at half the radius.
void HullRelief::lightSpot(Point2 centre, double radius, const Rgb& colour) {
  const Point2 box[] = {centre};
  forEachCellNear(box, radius, [&](Cell& cell, double px, double py) {
    const double s = std::hypot(px - centre.x, py - centre.y) / radius;
    if (s < 1) cell.light += colour * square(1 - s * s);
  });
}

double HullRelief::heightAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return cells_[std::size_t(y) * std::size_t(width_) + std::size_t(x)].height;
}

}  // namespace vx::art
