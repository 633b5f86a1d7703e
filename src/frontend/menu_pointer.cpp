#include "frontend/menu_pointer.h"

#include <array>

namespace vx {

namespace {

// An arrow with its tip at (0, 0): pale face, dark rim, so it shows on the
// black map as well as on the lit buttons.
constexpr std::array<Point, 7> kArrow = {{{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}}};
constexpr TColor kFace = rgbColor(222, 238, 255);
constexpr TColor kRim = rgbColor(8, 16, 34);

}  // namespace

void drawMenuPointer(TForm1& form) {
  std::array<Point, kArrow.size()> arrow;
  for (std::size_t i = 0; i < kArrow.size(); ++i) arrow[i] = {form.MouseX + kArrow[i].x, form.MouseY + kArrow[i].y};
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {kFace, BrushStyle::Solid};
  canvas.pen = {kRim, 1};
  canvas.polygon(arrow);
  canvas.release();
}

}  // namespace vx
