/*
 * Computes the setup map's geometry from the form's screen size, strip top and preview size. This
 * covers icon size, the setup area's bounds, each side's column x and each ship's row y.
 * shipIconRect combines column and row, and fleetShipAt hit-tests the same rectangles. Drawing and
 * clicking therefore agree on where every ship is.
 */
#include "frontend/setup_map_layout.h"

#include <algorithm>

#include "state/rounding.h"

namespace vx {

namespace {

constexpr double kIconScale = 0.65;
constexpr double kRowSpacing = 0.7;  // of the preview height
// The area's left and right are fixed pixels. Its top and bottom follow StripTop, PreviewWidth and
// ScreenHeight.
constexpr int kAreaLeft = 171, kAreaRight = 499;

int iconWidth(const TForm1& form) { return roundToInt(kIconScale * form.PreviewWidth); }
int iconHeight(const TForm1& form) { return roundToInt(kIconScale * form.PreviewHeight); }

int setupAreaTop(const TForm1& form) { return roundToInt(form.StripTop + 1.2 * form.PreviewWidth + 61); }
int setupAreaBottom(const TForm1& form) {
  return roundToInt(form.ScreenHeight - 1.2 * form.PreviewWidth - 61);
}

// The columns stand symmetrically about the middle of the map.
int columnX(const TForm1& form, int side) {
  const double w = form.ScreenWidth;
  // Each column sits w/8 off the centre and is then shifted 150 to the left. For example, width
  // 800 gives 300 - 150 = 150 for side 1, and 500 - 150 = 350 for side 2.
  return roundToInt(side == 1 ? w / 2 - w / 8 : w / 2 + w / 8) - 150;
}

// A side's ships are spaced evenly, the column centred on the setup area;
// a full column closes up so that it stays inside the area.
int rowY(const TForm1& form, FleetPlace ship) {
  const int top = setupAreaTop(form), bottom = setupAreaBottom(form);
  const int count = form.SideCount[ship.side];
  double spacing = kRowSpacing * form.PreviewHeight;
  // Spacing shrinks so that the centres' span plus one icon height fits between top and bottom.
  // For example, top 200, bottom 500, icon 39 and ten ships give (300 - 39) / 9 = 29, less than a
  // default of 42.
  if (count > 1) spacing = std::min(spacing, double(bottom - top - iconHeight(form)) / (count - 1));
  // The offset is taken from the column's middle. Three ships give -1, 0, 1; four give -1.5, -0.5,
  // 0.5, 1.5.
  const double offset = ship.place - (count + 1) / 2.0;
  return roundToInt((top + bottom) / 2.0 + offset * spacing);
}

}  // namespace

int shipClassAt(const TForm1& form, FleetPlace ship) {
  return ship.side == 1 ? form.SideOneClass[ship.place] : form.SideTwoClass[ship.place];
}

Rect iconRectAround(const TForm1& form, int x, int y) {
  const int left = x - iconWidth(form) / 2, top = y - iconHeight(form) / 2;
  return {left, top, left + iconWidth(form), top + iconHeight(form)};
}

Rect shipIconRect(const TForm1& form, FleetPlace ship) {
  return iconRectAround(form, columnX(form, ship.side), rowY(form, ship));
}

bool insideSetupArea(const TForm1& form, int x, int y) {
  return x >= kAreaLeft && x <= kAreaRight && y >= setupAreaTop(form) && y <= setupAreaBottom(form);
}

// x below a third of the screen width is side 1. Everything else is side 2, since x is not checked
// against the area here.
int setupSideAt(const TForm1& form, int x) { return x < form.ScreenWidth / 3.0 ? 1 : 2; }

std::optional<FleetPlace> fleetShipAt(const TForm1& form, int x, int y) {
  for (int side = 1; side <= 2; ++side)
    for (int place = 1; place <= form.SideCount[side]; ++place) {
      const Rect icon = shipIconRect(form, {side, place});
      // Right and bottom edges are exclusive. Side 1 is tried first, and the first icon holding
      // the point is returned.
      if (x >= icon.left && x < icon.right && y >= icon.top && y < icon.bottom) return FleetPlace{side, place};
    }
  return std::nullopt;
}

}  // namespace vx
