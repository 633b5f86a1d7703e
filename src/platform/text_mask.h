#pragma once
// A string rendered once into a coverage mask, then drawn from it in any colour.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font_faces.h"

namespace vx {

struct TextMask {
  int advance = 0;        // width of the text cell
  int left = 0, top = 0;  // where the mask sits relative to the cell's top-left
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // width x height, row after row
};

TextMask renderTextMask(const SizedFont& font, std::string_view utf8);

// Draws the text with its cell's top-left at (x, y), clipped to the bitmap.
void drawTextMask(Bitmap& dest, int x, int y, const TextMask& mask, Rgb565 colour);

// Cairo refuses malformed UTF-8 outright; we draw U+FFFD for each bad byte instead.
std::string validUtf8(std::string_view text);

}  // namespace vx
