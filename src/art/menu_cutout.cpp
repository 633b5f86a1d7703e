/*
 * Cuts regions out of finished menu art and clears near-black pixels by editing the raw 32-bit
 * pixel data.
 */
#include "art/menu_cutout.h"

#include <cstdint>

namespace vx::art {

ArtImage cutOut(ArtImage& source, int x, int y, int width, int height) {
  ArtImage piece(width, height);
  cairo_t* cr = piece.cr();
  cairo_save(cr);
  cairo_set_source_surface(cr, source.surface(), -x, -y);
  // SOURCE replaces instead of blending, so transparency is copied as it is.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  return piece;
}

void clearNearBlack(ArtImage& image, int level) {
  cairo_surface_t* surface = image.surface();
  cairo_surface_flush(surface);
  auto* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto dark = [level](std::uint32_t pixel) {
    for (int shift = 0; shift < 24; shift += 8)
      if (int((pixel >> shift) & 255u) > level) return false;
    return true;
  };
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < image.width(); ++x)
      if (dark(row[x])) row[x] = 0;
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace vx::art
