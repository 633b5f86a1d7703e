#include "art/ship_concord_relief.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/fx_light_field.h"
#include "art/fx_post.h"

namespace vx::art {

namespace {

// The lamp: upper left of the picture, about 40 degrees above the hull.
constexpr double kLightX = -0.5494, kLightY = -0.5494, kLightZ = 0.6318;
constexpr double kLightAcross = 0.777;  // the length of (kLightX, kLightY)

// Glow fainter than this is dropped: over the stars it would only leave a
// fringe of near-black specks. Above it the glow fades out smoothly.
constexpr double kGlowCutoff = 0.07;
// Half-way between the lamp and the viewer, for highlights.
constexpr double kHalfX = -0.3016, kHalfY = -0.3016, kHalfZ = 0.9045;

// A rectangle of device pixels, right and bottom exclusive.
struct PixelBox {
  int left, top, right, bottom;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
};

// Scalar values over a pixel box.
class ScalarField {
 public:
  explicit ScalarField(PixelBox box)
      : box_(box), values_(std::size_t(std::max(0, box.width())) * std::size_t(std::max(0, box.height()))) {}
  const PixelBox& box() const { return box_; }
  double& at(int x, int y) { return values_[index(x, y)]; }
  double at(int x, int y) const { return values_[index(x, y)]; }

 private:
  std::size_t index(int x, int y) const {
    return std::size_t(y - box_.top) * std::size_t(box_.width()) + std::size_t(x - box_.left);
  }
  PixelBox box_;
  std::vector<double> values_;
};

// A separable Gaussian; beyond the box counts as zero. Sub-pixel sigmas
// matter here: small ships need bevels only a pixel or two wide.
void gaussianBlur(ScalarField& field, double sigma) {
  const int reach = std::max(1, int(std::ceil(3 * sigma)));
  std::vector<double> kernel(std::size_t(2 * reach + 1));
  double total = 0;
  for (int i = -reach; i <= reach; ++i) total += kernel[std::size_t(i + reach)] = std::exp(-i * i / (2 * sigma * sigma));
  for (double& k : kernel) k /= total;
  const PixelBox& b = field.box();
  const auto pass = [&](bool alongRows) {
    const int lines = alongRows ? b.height() : b.width(), length = alongRows ? b.width() : b.height();
    std::vector<double> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
      const auto value = [&](int i) -> double& {
        return alongRows ? field.at(b.left + i, b.top + l) : field.at(b.left + l, b.top + i);
      };
      for (int i = 0; i < length; ++i) line[std::size_t(i)] = value(i);
      for (int i = 0; i < length; ++i) {
        double sum = 0;
        for (int k = std::max(-reach, -i); k <= std::min(reach, length - 1 - i); ++k)
          sum += kernel[std::size_t(k + reach)] * line[std::size_t(i + k)];
        value(i) = sum;
      }
    }
  };
  pass(true);
  pass(false);
}

std::uint32_t* pixelRow(ArtImage& image, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.surface()) +
                                          std::ptrdiff_t(y) * cairo_image_surface_get_stride(image.surface()));
}

double alphaOf(std::uint32_t p) { return (p >> 24) / 255.0; }

// Straight colour of a premultiplied pixel.
Rgb colourOf(std::uint32_t p) {
  const double a = std::max(1u, p >> 24);
  return {((p >> 16) & 255) / a, ((p >> 8) & 255) / a, (p & 255) / a};
}

std::uint32_t packed(const Rgb& c, double alpha) {
  const auto byte = [](double v) { return std::uint32_t(std::lround(clamp01(v) * 255)); };
  return (byte(alpha) << 24) | (byte(c.r * alpha) << 16) | (byte(c.g * alpha) << 8) | byte(c.b * alpha);
}

// The pixels a mask covers, grown by `margin` for a blur to spread into.
PixelBox paintedBox(ArtImage& mask, int margin) {
  cairo_surface_flush(mask.surface());
  PixelBox box{mask.width(), mask.height(), 0, 0};
  for (int y = 0; y < mask.height(); ++y) {
    const std::uint32_t* row = pixelRow(mask, y);
    for (int x = 0; x < mask.width(); ++x)
      if (row[x] != 0)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  }
  if (box.empty()) return box;
  return {std::max(0, box.left - margin), std::max(0, box.top - margin), std::min(mask.width(), box.right + margin),
          std::min(mask.height(), box.bottom + margin)};
}

ScalarField coverageOf(ArtImage& mask, PixelBox box) {
  ScalarField coverage(box);
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) coverage.at(x, y) = alphaOf(pixelRow(mask, y)[x]);
  return coverage;
}

// Inside a shape its blurred edge climbs from one half to a peak; a narrow
// part never reaches full coverage, so each shape rises to its own peak and
// small domes still get their full height. The shoulder rounds the edge over.
double roundedEdge(double spread, double peak) {
  const double t = clamp01((spread - 0.5) / (peak - 0.5));
  return 1 - (1 - t) * (1 - t);
}

}  // namespace

ShipRelief::ShipRelief(int width, int height)
    : width_(width),
      height_(height),
      colour_(width, height),
      light_(width, height),
      heights_(std::size_t(width) * std::size_t(height), 0.0) {
  for (cairo_t* cr : {colour_.cr(), light_.cr()}) cairo_translate(cr, width / 2.0, height / 2.0);
  cairo_set_operator(light_.cr(), CAIRO_OPERATOR_ADD);
}

ArtImage ShipRelief::emptyMask() {
  ArtImage mask(width_, height_);
  cairo_matrix_t userSpace;
  cairo_get_matrix(colour_.cr(), &userSpace);
  cairo_set_matrix(mask.cr(), &userSpace);
  return mask;
}

void ShipRelief::raise(double amount, double bevel, const Path& path) {
  ArtImage mask = emptyMask();
  path(mask.cr());
  cairo_fill(mask.cr());
  addHeight(mask, amount, std::max(bevel, 0.5), true);
}

void ShipRelief::raiseLine(double amount, double width, const Path& path) {
  ArtImage mask = emptyMask();
  path(mask.cr());
  cairo_identity_matrix(mask.cr());  // the width is in device pixels
  cairo_set_line_width(mask.cr(), width);
  cairo_set_line_cap(mask.cr(), CAIRO_LINE_CAP_ROUND);
  cairo_stroke(mask.cr());
  addHeight(mask, amount, 0.6, false);
}

void ShipRelief::addHeight(ArtImage& mask, double amount, double bevel, bool clipToMask) {
  const double sigma = bevel / 2;
  const PixelBox box = paintedBox(mask, int(std::ceil(3 * sigma)) + 1);  // only there is work to do
  if (box.empty()) return;
  const ScalarField coverage = coverageOf(mask, box);
  ScalarField spread = coverage;
  gaussianBlur(spread, sigma);
  double peak = 0.55;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x)
      if (coverage.at(x, y) > 0.5) peak = std::max(peak, spread.at(x, y));
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      // Lines are soft ridges and grooves; shapes get rounded edges.
      const double rise =
          clipToMask ? coverage.at(x, y) * roundedEdge(spread.at(x, y), peak) : spread.at(x, y);
      heights_[std::size_t(y * width_ + x)] += amount * rise;
    }
}

double ShipRelief::heightAt(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return heights_[std::size_t(y * width_ + x)];
}

// How much of the lamp's light reaches (x, y): the highest relief between it
// and the lamp decides.
double ShipRelief::shadowAt(int x, int y, const ReliefLook& look) const {
  constexpr double kStepX = kLightX / kLightAcross, kStepY = kLightY / kLightAcross;  // toward the lamp
  constexpr double kClimb = kLightZ / kLightAcross;  // the ray's rise per step
  const double here = heightAt(x, y);
  double blocked = 0;
  for (int s = 1; s <= 14; ++s) {
    const double rise = heightAt(int(std::lround(x + s * kStepX)), int(std::lround(y + s * kStepY))) - here - s * kClimb;
    blocked = std::max(blocked, rise);
  }
  return 1 - look.shadow * smoothstep(0, 1.5, blocked);
}

// The hull at (x, y) under the lamp: diffuse light cut by cast shadow and
// crevice shade, a highlight on slopes facing the lamp, and the rim light.
Rgb ShipRelief::shaded(int x, int y, const Rgb& albedo, double surroundings, const ReliefLook& look) const {
  const double gx = (heightAt(x + 1, y) - heightAt(x - 1, y)) / 2;
  const double gy = (heightAt(x, y + 1) - heightAt(x, y - 1)) / 2;
  const double norm = 1 / std::sqrt(gx * gx + gy * gy + 1);
  const double nx = -gx * norm, ny = -gy * norm, nz = norm;
  const double unshadowed = shadowAt(x, y, look);
  const double lit = std::max(0.0, nx * kLightX + ny * kLightY + nz * kLightZ) * unshadowed;
  const double gleam = std::pow(std::max(0.0, nx * kHalfX + ny * kHalfY + nz * kHalfZ), look.shininess) * unshadowed;
  const double crevice = clamp01(1 - look.occlusion * std::max(0.0, surroundings - heightAt(x, y)));
  const double backlit = std::max(0.0, -(nx * kLightX + ny * kLightY)) / kLightAcross;
  return albedo * ((look.ambient + look.diffuse * lit) * crevice) + Rgb{1, 1, 1} * (look.specular * gleam) +
         look.rimColour * (look.rim * backlit);
}

void ShipRelief::render(ArtImage& sprite, const ReliefLook& look) {
  cairo_surface_flush(colour_.surface());
  LightField shine = LightField::fromImage(light_);
  LightField halo = shine;
  blur(halo, look.haloSigma);
  shine.addField(halo, 0, 0, look.haloGain);
  // Beyond the hull only light shows, stored as the art kit stores light.
  ArtImage glow = shine.toImage(kGlowCutoff);
  ScalarField surroundings({0, 0, width_, height_});
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) surroundings.at(x, y) = heights_[std::size_t(y * width_ + x)];
  gaussianBlur(surroundings, 2.5);

  cairo_surface_flush(sprite.surface());
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* colourRow = pixelRow(colour_, y);
    const std::uint32_t* glowRow = pixelRow(glow, y);
    std::uint32_t* out = pixelRow(sprite, y);
    for (int x = 0; x < width_; ++x) {
      if (alphaOf(colourRow[x]) < 0.5) {
        out[x] = glowRow[x];
        continue;
      }
      const Rgb c = burnOut(shaded(x, y, colourOf(colourRow[x]), surroundings.at(x, y), look) + shine.at(x, y));
      out[x] = packed({std::max(c.r, look.floor.r), std::max(c.g, look.floor.g), std::max(c.b, look.floor.b)}, 1);
    }
  }
  cairo_surface_mark_dirty(sprite.surface());
}

}  // namespace vx::art
