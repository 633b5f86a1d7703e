#pragma once
// Text helpers shared by the status panel's sections.
#include <string_view>

#include "platform/canvas.h"

namespace vx::hud {

inline void setFont(Canvas& canvas, std::string_view name, int size) {
  canvas.font.name = std::string(name);
  canvas.font.size = size;
  canvas.font.bold = canvas.font.italic = false;
}

// Text in `colour` with the cell left unfilled, over the panel's own picture.
inline void writeOver(Canvas& canvas, int x, int y, std::string_view text, TColor colour) {
  canvas.brush.style = BrushStyle::Clear;
  canvas.font.color = colour;
  canvas.textOut(x, y, text);
  canvas.brush.style = BrushStyle::Solid;
}

// Text in `colour` on a cell filled with `background`.
inline void writeOn(Canvas& canvas, int x, int y, std::string_view text, TColor colour, TColor background) {
  canvas.brush = {background, BrushStyle::Solid};
  canvas.font.color = colour;
  canvas.textOut(x, y, text);
}

}  // namespace vx::hud
