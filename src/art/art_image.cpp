/*
 * A Cairo ARGB32 surface and its context, owned together and freed in the destructor. Moves hand
 * both pointers over. Reading pixels flushes pending drawing first. Export composites the
 * premultiplied pixels over an opaque background, as 8-bit RGB or as a 565 bitmap.
 */
#include "art/art_image.h"

#include <utility>

namespace vx::art {

ArtImage::ArtImage(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

ArtImage::~ArtImage() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

ArtImage::ArtImage(ArtImage&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
  // Nulling these stops the moved-from destructor from freeing the surface and context now owned
  // here.
  other.surface_ = nullptr;
  other.cr_ = nullptr;
}

ArtImage& ArtImage::operator=(ArtImage&& other) noexcept {
  // Swapping hands this object's old surface and context to `other`, whose destructor then frees
  // them.
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(surface_, other.surface_);
  std::swap(cr_, other.cr_);
  return *this;
}

std::uint32_t ArtImage::argb(int x, int y) {
  // The flush makes Cairo's pending drawing land in memory before it is read. x and y must lie
  // inside the image.
  cairo_surface_flush(surface_);
  const auto* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Rows start `stride` bytes apart, which may be more than width times 4.
  return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
}

std::vector<unsigned char> ArtImage::toRgb(TColor background) {
  cairo_surface_flush(surface_);
  const auto* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const int bgR = redOf(background), bgG = greenOf(background), bgB = blueOf(background);
  std::vector<unsigned char> rgb(std::size_t(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = row[x];
      const int a = int(p >> 24);
      // Premultiplied source over an opaque background.
      const auto over = [a](int src, int bg) { return src + (bg * (255 - a) + 127) / 255; };
      unsigned char* out = &rgb[(std::size_t(y) * width_ + x) * 3];
      out[0] = static_cast<unsigned char>(over(int((p >> 16) & 255), bgR));
      out[1] = static_cast<unsigned char>(over(int((p >> 8) & 255), bgG));
      out[2] = static_cast<unsigned char>(over(int(p & 255), bgB));
    }
  }
  return rgb;
}

Bitmap ArtImage::toBitmap(TColor background) {
  const auto rgb = toRgb(background);
  Bitmap bitmap(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const unsigned char* p = &rgb[(std::size_t(y) * width_ + x) * 3];
      // Each composited 8-bit triple is packed into the game's 565 pixel.
      bitmap.at(x, y) = rgb565(p[0], p[1], p[2]);
    }
  return bitmap;
}

}  // namespace vx::art
