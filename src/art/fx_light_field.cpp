/*
 * A floating-point RGB picture stored row by row, to which shapes are added as light and then
 * turned into a Cairo image. Glows and streaks pass a per-point shader to addInBox, which sums it
 * into the pixels it covers. Whole fields are joined either by plain addition (addField) or by
 * covering, where the brightness of the upper field hides what lies below. composite reads a Cairo
 * image into the field, and toImage writes one out. Both treat each pixel as a 32-bit word with
 * alpha in the top byte, and they flush or mark the surface around direct access to its data.
 */
#include "art/fx_light_field.h"

#include <cmath>
#include <cstdint>

namespace vx::art {

// At s = 0 both terms sum to 1. The squared window takes the value, and its slope, to zero at s =
// 1. For s = 0.5 the terms give 0.063 + 0.070 = 0.133, which the window scales by 0.5625 to about
// 0.075.
double glowFalloff(double s) {
  if (s >= 1) return 0;
  const double window = (1 - s * s) * (1 - s * s);
  return (0.6 * std::exp(-9 * s * s) + 0.4 * std::exp(-3.5 * s)) * window;
}

LightField::LightField(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}

void LightField::addGlow(double cx, double cy, double radius, const Rgb& color) {
  const auto glow = [&](double x, double y) {
    return color * glowFalloff(std::hypot(x - cx, y - cy) / radius);
  };
  // The right and bottom edges of the box are exclusive, so each is pushed one pixel past the
  // ceiling; addInBox clips the box to the field.
  addInBox(int(std::floor(cx - radius)), int(std::floor(cy - radius)), int(std::ceil(cx + radius)) + 1,
           int(std::ceil(cy + radius)) + 1, glow);
}

void LightField::addStreak(double tailX, double tailY, double headX, double headY, double width,
                           const Rgb& tail, const Rgb& head) {
  const double dx = headX - tailX, dy = headY - tailY;
  // When tail and head coincide, this floor keeps the division finite; along then comes out 0, and
  // the streak becomes a round spot at the tail.
  const double lengthSquared = std::max(dx * dx + dy * dy, 1e-9);
  // Thinner than a pixel would alias; keep the light and widen instead.
  const double drawnWidth = std::max(width, 0.75);
  // For example, width 0.3 is drawn at 0.75 with dimming 0.4.
  const double dimming = width / drawnWidth;
  const auto streak = [&](double x, double y) {
    // The projection onto the segment is clamped, so points beyond either end measure to that
    // endpoint, which gives round caps; the same parameter chooses the colour between tail and
    // head.
    const double along = std::clamp(((x - tailX) * dx + (y - tailY) * dy) / lengthSquared, 0.0, 1.0);
    const double distance = std::hypot(x - (tailX + along * dx), y - (tailY + along * dy));
    // The light runs out at twice the drawn half-width.
    const double s = distance / (2 * drawnWidth);
    if (s >= 1) return Rgb{};
    return mix(tail, head, along) * (dimming * std::exp(-4 * s * s) * (1 - s * s));
  };
  // Covers every point where s < 1, plus a one-pixel margin.
  const double reach = 2 * drawnWidth + 1;
  addInBox(int(std::floor(std::min(tailX, headX) - reach)), int(std::floor(std::min(tailY, headY) - reach)),
           int(std::ceil(std::max(tailX, headX) + reach)), int(std::ceil(std::max(tailY, headY) + reach)),
           streak);
}

// Pixels of other that fall outside this field are skipped.
void LightField::addField(const LightField& other, int left, int top, double strength) {
  for (int y = 0; y < other.height(); ++y)
    for (int x = 0; x < other.width(); ++x)
      if (contains(left + x, top + y)) at(left + x, top + y) += other.at(x, y) * strength;
}

void LightField::cover(const LightField& other, int left, int top) {
  for (int y = 0; y < other.height(); ++y)
    for (int x = 0; x < other.width(); ++x)
      if (contains(left + x, top + y)) {
        Rgb& pixel = at(left + x, top + y);
        const Rgb& light = other.at(x, y);
        // A light whose brightest channel is 0.3 keeps 70% of what lies below and adds itself on
        // top; at 1 or more, the light replaces what lies below.
        pixel = pixel * (1 - clamp01(maxChannel(light))) + light;
      }
}

void LightField::scale(double k) {
  for (Rgb& pixel : pixels_) pixel *= k;
}

void LightField::composite(ArtImage& image, int left, int top) {
  // Cairo needs a flush before its pixel data is read directly.
  cairo_surface_flush(image.surface());
  const unsigned char* data = cairo_image_surface_get_data(image.surface());
  const int stride = cairo_image_surface_get_stride(image.surface());
  for (int y = 0; y < image.height(); ++y) {
    // Rows are addressed by stride, which may be wider than the image.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t p = row[x];
      const double alpha = (p >> 24) / 255.0;
      // Fully transparent pixels leave the field untouched.
      if (alpha == 0 || !contains(left + x, top + y)) continue;
      Rgb& pixel = at(left + x, top + y);
      // Cairo's colours are premultiplied, so they add to what shows through.
      pixel = pixel * (1 - alpha) + rgb8(int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255));
    }
  }
}

ArtImage LightField::toImage(double blackCutoff) const {
  ArtImage image(width_, height_);
  // Flush before the direct writes, then mark the surface dirty afterwards so Cairo sees them.
  cairo_surface_flush(image.surface());
  unsigned char* data = cairo_image_surface_get_data(image.surface());
  const int stride = cairo_image_surface_get_stride(image.surface());
  const auto byte = [](double v) { return std::uint32_t(std::lround(clamp01(v) * 255)); };
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      Rgb c = burnOut(at(x, y));
      const double brightest = maxChannel(c);
      if (brightest <= blackCutoff) {
        row[x] = 0;
        continue;
      }
      // Rescale so the picture reaches black continuously at the cutoff.
      c *= (brightest - blackCutoff) / (brightest * (1 - blackCutoff));
      // Because each colour byte rounds from a channel no larger than the brightest, it never
      // exceeds alpha; this keeps the premultiplied form that composite reads back.
      const std::uint32_t alpha = byte(maxChannel(c));
      // The game keeps pictures in RGB565, where anything this dark would
      // survive only as a speck of almost-black: store it as black.
      const bool speck = blackCutoff > 0 && alpha < 8;
      row[x] = speck ? 0 : (alpha << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(image.surface());
  return image;
}

LightField LightField::fromImage(ArtImage& image) {
  LightField field(image.width(), image.height());
  field.composite(image);
  return field;
}

}  // namespace vx::art
