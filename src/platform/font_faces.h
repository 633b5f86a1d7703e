#pragma once
// The game's font names mapped onto installed free faces, and the sized fonts
// the canvas draws text with, each made once and kept.
#include <cairo.h>

#include <cstdint>
#include <map>

#include "platform/canvas.h"

namespace vx {

struct SizedFont {
  cairo_scaled_font_t* font = nullptr;
  std::uint32_t key = 0;  // tells sized fonts apart, for caches of rendered text
  int ascent = 0;         // pixels above the baseline in the text cell
  int descent = 0;
  int cellHeight() const { return ascent + descent; }
};

class FontFaces {
 public:
  FontFaces();
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // The sized font for the canvas font's name, size, bold and italic flags.
  const SizedFont& get(const CanvasFont& font);

 private:
  cairo_font_face_t* face(std::uint32_t styleKey);

  cairo_font_options_t* options_;
  std::map<std::uint32_t, cairo_font_face_t*> faces_;  // by family and style
  std::map<std::uint32_t, SizedFont> sized_;           // by family, style and pixel size
};

// The pixel em height for a size in points, as GDI computes it; sizes too small
// to read fall back to the system's default 8 points.
int fontPixelSize(int points);

}  // namespace vx
