#pragma once
// A Cairo ARGB32 drawing surface for our own pictures: the asset generator
// and the game's built-in interface pieces are both painted on it.
#include <cairo.h>

#include "platform/bitmap.h"

namespace vx::art {

class ArtImage {
 public:
  ArtImage(int width, int height);  // fully transparent
  ~ArtImage();
  ArtImage(ArtImage&& other) noexcept;
  ArtImage& operator=(ArtImage&& other) noexcept;
  ArtImage(const ArtImage&) = delete;
  ArtImage& operator=(const ArtImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() { return cr_; }
  cairo_surface_t* surface() { return surface_; }

  // Premultiplied ARGB32 pixel at (x, y), after flushing.
  std::uint32_t argb(int x, int y);
  // The picture composited over a solid background, as the game stores it.
  Bitmap toBitmap(TColor background = colors::black);
  // Straight 8-bit RGB rows composited over the background (for file writers).
  std::vector<unsigned char> toRgb(TColor background = colors::black);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace vx::art
