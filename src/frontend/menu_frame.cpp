/*
 * Draws the main menu's console frame by painting fifteen pictures from ImageListPomObr. Each
 * picture goes at the top-left corner of its place from menu_layout, in the fixed order of kFrame.
 */
#include "frontend/menu_frame.h"

#include <array>

#include "frontend/menu_layout.h"

namespace vx {

namespace {

struct FramePiece {
  int picture;  // in ImageListPomObr
  menu::Place place;
};

// In drawing order; later pieces overlap earlier ones.
constexpr std::array<FramePiece, 15> kFrame = {{
    {2, menu::kLeftTopUp},     {3, menu::kTopLine},       {4, menu::kLeftTopDown},  {5, menu::kTopLine2},
    {6, menu::kLeftTopDown2},  {7, menu::kTopLine3},      {8, menu::kLeftBottomUp}, {9, menu::kBottomLine},
    {10, menu::kTextLeft},     {11, menu::kTextTop},      {12, menu::kTextRight},   {13, menu::kTextBottom},
    {14, menu::kMapLeft},      {15, menu::kMapGrid},      {16, menu::kMapRight},
}};

}  // namespace

void drawMenuFrame(TForm1& form) {
  // Only x and y of each place are used here; the picture itself decides how much it covers.
  for (const FramePiece& piece : kFrame)
    form.ImageListPomObr[piece.picture].draw(form.Draw.surface(), piece.place.x, piece.place.y, 0);
}

}  // namespace vx
