#include "frontend/setup_map_drawing.h"

#include <optional>

#include "frontend/fleet_setup.h"
#include "frontend/setup_map_layout.h"

namespace vx {

namespace {

constexpr TColor kTargetLine = colors::red;
constexpr TColor kTargetingLine = colors::yellow;
constexpr int kGhostOpacity = 170;  // the ship about to be added

// Enemy ships face the other way: a preview flipped left to right.
PictureItem mirrored(const PictureItem& item) {
  PictureItem flipped = item;
  const int width = item.picture.width();
  for (int y = 0; y < item.picture.height(); ++y)
    for (int x = 0; x < width; ++x) flipped.picture.at(x, y) = item.picture.at(width - 1 - x, y);
  return flipped;
}

void drawPreview(TForm1& form, int code, int side, const Rect& to, int opacity) {
  if (code < 0 || code >= form.ImageListPreviewShips.count()) return;
  const PictureItem& preview = form.ImageListPreviewShips[code];
  if (side == 1)
    preview.drawAlpha(form.Draw.surface(), to, 0, opacity);
  else
    mirrored(preview).drawAlpha(form.Draw.surface(), to, 0, opacity);
}

// Lines leave a player icon at its right edge and meet the enemy icon at its left.
Point rightMiddle(const Rect& r) { return {r.right, (r.top + r.bottom) / 2}; }
Point leftMiddle(const Rect& r) { return {r.left, (r.top + r.bottom) / 2}; }

void drawTargetLines(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.pen = {kTargetLine, 1};
  for (int place = 1; place <= form.SideCount[1]; ++place) {
    if (!hasValidTarget(form, place)) continue;
    const Point from = rightMiddle(shipIconRect(form, {1, place}));
    const Point to = leftMiddle(shipIconRect(form, {2, form.SideOneTarget[place]}));
    canvas.line(from.x, from.y, to.x, to.y);
  }
  if (form.SetupMode == 2 && form.TargetingShip != 0) {
    const Point from = rightMiddle(shipIconRect(form, {1, form.TargetingShip}));
    canvas.pen = {kTargetingLine, 1};
    canvas.line(from.x, from.y, form.MouseX, form.MouseY);
  }
}

void drawFleets(TForm1& form) {
  for (int side = 1; side <= 2; ++side)
    for (int place = 1; place <= form.SideCount[side]; ++place)
      drawPreview(form, shipClassAt(form, {side, place}), side, shipIconRect(form, {side, place}), 255);
}

// Add mode: the selected ship hangs under the pointer, facing as it will on that side.
void drawShipToAdd(TForm1& form) {
  if (form.SetupMode != 1 || !insideSetupArea(form, form.MouseX, form.MouseY)) return;
  drawPreview(form, form.SelectedShip, setupSideAt(form, form.MouseX),
              iconRectAround(form, form.MouseX, form.MouseY), kGhostOpacity);
}

// Which ship a click would act on in this mode, framed in the mode's colour.
std::optional<TColor> hoverColour(const TForm1& form, FleetPlace ship) {
  switch (form.SetupMode) {
    case 2:
      if (ship.side == 1) return kTargetingLine;
      if (form.TargetingShip != 0) return kTargetLine;
      return std::nullopt;
    case 3: return kTargetLine;
    default: return std::nullopt;
  }
}

void frameIcon(TForm1& form, FleetPlace ship, TColor colour) {
  const Rect icon = shipIconRect(form, ship);
  Canvas& canvas = form.Draw.canvas();
  canvas.pen = {colour, 1};
  canvas.brush.style = BrushStyle::Clear;
  canvas.rectangle(icon.left - 2, icon.top - 2, icon.right + 2, icon.bottom + 2);
  canvas.brush.style = BrushStyle::Solid;
}

// The ship picked for targeting stays framed; so does the one a click would hit.
void drawFrames(TForm1& form) {
  if (form.SetupMode == 2 && form.TargetingShip != 0) frameIcon(form, {1, form.TargetingShip}, kTargetingLine);
  const std::optional<FleetPlace> ship = fleetShipAt(form, form.MouseX, form.MouseY);
  if (!ship) return;
  if (const std::optional<TColor> colour = hoverColour(form, *ship)) frameIcon(form, *ship, *colour);
}

}  // namespace

void drawSetupMap(TForm1& form) {
  if (!form.Draw.canDraw()) return;
  drawTargetLines(form);
  form.Draw.canvas().release();
  drawFleets(form);
  drawShipToAdd(form);
  drawFrames(form);
  form.Draw.canvas().release();
}

}  // namespace vx
