// Lighting of a hull relief: a key light from the upper left at 45 degrees,
// soft ambient, a highlight on glossy plates and shadows cast by raised parts.
#include <algorithm>
#include <cmath>

#include "art/fx_vector.h"
#include "art/noise.h"
#include "art/ship_warrior_relief.h"
#include "art/ui_glow.h"

namespace vx::art {

namespace {

const Vec3 kToLight = normalized({-1, -1, std::sqrt(2.0)});
const Vec3 kHalfway = normalized(kToLight + Vec3{0, 0, 1});
constexpr double kAmbient = 0.24;
constexpr double kDiffuse = 0.85;
constexpr double kShadowDepth = 0.5;  // share of the key light a shadow takes away
// The darkest a lit hull gets, so no part of it is keyed out as transparent
// black (the game drops pixels whose channels all stay below about 11).
constexpr double kDarkest = 16 / 255.0;

std::uint32_t toByte(double v) { return std::uint32_t(std::lround(clamp01(v) * 255)); }

}  // namespace

double HullRelief::shadowAt(int x, int y, double maxHeight) const {
  // Walk towards the light: anything rising above the light ray shades us.
  // The light stands at 45 degrees, so the ray climbs one pixel per diagonal step.
  const double here = heightAt(x, y);
  double blocked = 0;
  for (int step = 1; here + step * std::sqrt(2.0) < maxHeight + 1; ++step) {
    const double above = heightAt(x - step, y - step) - here - step * std::sqrt(2.0);
    blocked = std::max(blocked, smoothstep(0, 1.5, above));
  }
  return 1 - kShadowDepth * blocked;
}

Rgb HullRelief::shade(int x, int y, double maxHeight) const {
  const Cell& cell = cells_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  const double slopeX = (heightAt(x + 1, y) - heightAt(x - 1, y)) / 2;
  const double slopeY = (heightAt(x, y + 1) - heightAt(x, y - 1)) / 2;
  const Vec3 normal = normalized({-slopeX, -slopeY, 1});
  const double shadow = shadowAt(x, y, maxHeight);
  const double diffuse = std::max(0.0, dot(normal, kToLight)) * shadow;
  const double highlight = std::pow(std::max(0.0, dot(normal, kHalfway)), 48) * shadow * cell.gloss;
  // Broad mottling only: fine noise would shimmer when the sprite turns.
  const double grain = 1 + cell.grain * (fractalNoise(x / 9.0, y / 9.0, seed_, 3) - 0.5) * 2;
  Rgb lit = cell.albedo * (grain * (kAmbient + kDiffuse * diffuse)) + Rgb{1, 0.97, 0.9} * (0.8 * highlight);
  return {std::max(lit.r, kDarkest), std::max(lit.g, kDarkest), std::max(lit.b, kDarkest)};
}

void HullRelief::render(ArtImage& image, const LightHalo& halo) const {
  double maxHeight = 0;
  for (const Cell& cell : cells_) maxHeight = std::max(maxHeight, cell.height);
  ArtImage lights(width_, height_);
  cairo_surface_t* surfaces[] = {image.surface(), lights.surface()};
  for (cairo_surface_t* surface : surfaces) cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(image.surface());
  const auto row = [stride](cairo_surface_t* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
  };
  // Premultiplied ARGB as light: alpha is the larger of the hull's coverage
  // and the brightest channel, so lights off the hull show as glow.
  const auto pixel = [](const Rgb& colour, double alpha) {
    return toByte(std::max(alpha, maxChannel(colour))) << 24 | toByte(colour.r) << 16 | toByte(colour.g) << 8 |
           toByte(colour.b);
  };
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* hullRow = row(image.surface(), y);
    std::uint32_t* lightRow = row(lights.surface(), y);
    for (int x = 0; x < width_; ++x) {
      const Cell& cell = cells_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
      const Rgb hull = cell.coverage > 0 ? shade(x, y, maxHeight) * cell.coverage : Rgb{};
      hullRow[x] = pixel(burnOut(hull + cell.light), cell.coverage);
      lightRow[x] = pixel(burnOut(cell.light), 0);
    }
  }
  for (cairo_surface_t* surface : surfaces) cairo_surface_mark_dirty(surface);
  addGlow(image, halo.radius, halo.gain, [&lights](cairo_t* cr) {
    cairo_set_source_surface(cr, lights.surface(), 0, 0);
    cairo_paint(cr);
  });
  // The glow's faint tail would otherwise leave dim not-quite-black pixels.
  clearFaintPixels(image, 12);
}

}  // namespace vx::art
