#include "art/ui_glow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vx::art {

namespace {

// A pixel rectangle, right and bottom exclusive.
struct Span {
  int left, top, right, bottom;
  bool empty() const { return right <= left || bottom <= top; }
};

std::uint32_t channel(std::uint32_t p, int c) { return (p >> (8 * c)) & 255u; }

std::uint32_t* pixelRow(ArtImage& image, int y) {
  cairo_surface_t* surface = image.surface();
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
}

// Replaces every premultiplied pixel p inside `span` by change(p).
template <typename Change>
void changePixels(ArtImage& image, Span span, Change change) {
  cairo_surface_flush(image.surface());
  for (int y = span.top; y < span.bottom; ++y) {
    std::uint32_t* row = pixelRow(image, y);
    for (int x = span.left; x < span.right; ++x) row[x] = change(row[x]);
  }
  cairo_surface_mark_dirty(image.surface());
}

Span wholeImage(const ArtImage& image) { return {0, 0, image.width(), image.height()}; }

// The smallest span holding every painted pixel, grown by `margin`.
Span paintedSpan(ArtImage& image, int margin) {
  cairo_surface_flush(image.surface());
  Span painted{image.width(), image.height(), 0, 0};
  for (int y = 0; y < image.height(); ++y) {
    const std::uint32_t* row = pixelRow(image, y);
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != 0)
        painted = {std::min(painted.left, x), std::min(painted.top, y), std::max(painted.right, x + 1),
                   std::max(painted.bottom, y + 1)};
  }
  if (painted.empty()) return painted;
  return {std::max(0, painted.left - margin), std::max(0, painted.top - margin),
          std::min(image.width(), painted.right + margin), std::min(image.height(), painted.bottom + margin)};
}

// One box pass along a line of `count` premultiplied pixels, `step` apart;
// beyond the line's ends counts as empty.
void boxLine(std::uint32_t* line, int count, std::ptrdiff_t step, int radius,
             std::vector<std::uint32_t>& padded) {
  padded.assign(std::size_t(count + 2 * radius + 1), 0);
  for (int i = 0; i < count; ++i) padded[std::size_t(radius + i)] = line[i * step];
  int sum[4] = {0, 0, 0, 0};
  const auto accumulate = [&sum](std::uint32_t p, int sign) {
    for (int c = 0; c < 4; ++c) sum[c] += sign * int(channel(p, c));
  };
  const int window = 2 * radius + 1;
  for (int i = 0; i < 2 * radius; ++i) accumulate(padded[std::size_t(i)], +1);
  for (int i = 0; i < count; ++i) {
    accumulate(padded[std::size_t(i + 2 * radius)], +1);
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= std::uint32_t((sum[c] + window / 2) / window) << (8 * c);
    line[i * step] = out;
    accumulate(padded[std::size_t(i)], -1);
  }
}

// Three box passes each way inside `span`; the caller makes sure the blur
// has nothing to spread beyond it.
void blurSpan(ArtImage& image, Span span, int radius) {
  cairo_surface_flush(image.surface());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(image.surface()) / 4;
  std::vector<std::uint32_t> padded;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = span.top; y < span.bottom; ++y)
      boxLine(pixelRow(image, y) + span.left, span.right - span.left, 1, radius, padded);
    for (int x = span.left; x < span.right; ++x)
      boxLine(pixelRow(image, span.top) + x, span.bottom - span.top, stride, radius, padded);
  }
  cairo_surface_mark_dirty(image.surface());
}

// Scales premultiplied pixels, keeping each colour channel within its alpha.
std::uint32_t brightened(std::uint32_t p, double gain) {
  const double alpha = std::min(255.0, channel(p, 3) * gain);
  std::uint32_t out = std::uint32_t(alpha) << 24;
  for (int c = 0; c < 3; ++c) out |= std::uint32_t(std::min(alpha, channel(p, c) * gain)) << (8 * c);
  return out;
}

}  // namespace

void blur(ArtImage& image, int radius) {
  if (radius > 0) blurSpan(image, wholeImage(image), radius);
}

void addGlow(ArtImage& image, int radius, double gain, const std::function<void(cairo_t*)>& draw) {
  // Wide glows are soft enough to blur at half resolution: a quarter of the
  // pixels at half the radius, then smoothly scaled back up.
  const int shrink = radius >= 6 ? 2 : 1;
  ArtImage layer((image.width() + shrink - 1) / shrink, (image.height() + shrink - 1) / shrink);
  cairo_scale(layer.cr(), 1.0 / shrink, 1.0 / shrink);
  draw(layer.cr());
  // Three passes spread light at most three radii: only that much around
  // the painting needs blurring, which keeps big pictures quick.
  const int layerRadius = radius / shrink;
  const Span span = paintedSpan(layer, 3 * layerRadius + 1);
  if (span.empty()) return;
  if (layerRadius > 0) blurSpan(layer, span, layerRadius);
  if (gain != 1.0) changePixels(layer, span, [gain](std::uint32_t p) { return brightened(p, gain); });
  cairo_t* cr = image.cr();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_scale(cr, shrink, shrink);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_rectangle(cr, span.left, span.top, span.right - span.left, span.bottom - span.top);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintGlowing(ArtImage& image, const Halo& halo, UiColour fill,
                  const std::function<void(cairo_t*)>& shape) {
  cairo_matrix_t userSpace;
  cairo_get_matrix(image.cr(), &userSpace);
  addGlow(image, halo.radius, halo.gain, [&](cairo_t* layer) {
    cairo_transform(layer, &userSpace);
    setSource(layer, halo.colour);
    shape(layer);
  });
  setSource(image.cr(), fill);
  shape(image.cr());
}

void clearFaintPixels(ArtImage& image, int level) {
  changePixels(image, wholeImage(image), [level](std::uint32_t p) {
    const auto brightest = std::max({channel(p, 0), channel(p, 1), channel(p, 2)});
    return int(brightest) < level ? 0u : p;
  });
}

}  // namespace vx::art
