/*
 * Draws ship 1's bottom panel unless HUD mode is 3 or drawing is off. The panel picture goes at
 * PanelLeft/PanelTop, with its two wings below mode 2. The armour and hull percentages follow at
 * their layout offsets. Last comes the first wireframe picture, drawn onto the surface after the
 * canvas is released.
 */
#include "hud/bottom_panel.h"

#include <string>

#include "hud/panel_layout.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kPanel = 38, kLeftWing = 39, kRightWing = 40;
constexpr TColor kHealthyBlue = rgbColor(0, 160, 255);

// At most 25 is red, 26 to 69 yellow, 70 and above blue.
TColor percentColour(int percent) {
  if (percent <= 25) return colors::red;
  if (percent < 70) return colors::yellow;
  return kHealthyBlue;
}

// Two-digit values stand 6 pixels further right, under the three-digit ones.
void writePercent(Canvas& canvas, int left, int top, int percent) {
  canvas.font.color = percentColour(percent);
  canvas.textOut(left + (percent < 100 ? 6 : 0), top, std::to_string(percent) + "%");
}

}  // namespace

void drawBottomPanel(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  if (form.HudMode == 3 || !form.Draw.drawingEnabled()) return;
  Bitmap& surface = form.Draw.surface();
  const PictureItem& panel = form.ImageListPanel[kPanel];
  panel.draw(surface, form.PanelLeft, form.PanelTop, 0);
  if (form.HudMode < 2) {
    const PictureItem& left = form.ImageListPanel[kLeftWing];
    // The left wing ends where the panel begins; the right wing starts at the panel's right edge.
    left.draw(surface, form.PanelLeft - left.picture.width(), form.PanelTop, 0);
    form.ImageListPanel[kRightWing].draw(surface, form.PanelLeft + panel.picture.width(), form.PanelTop, 0);
  }
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font.name = "default";  // the readout boxes are cut for the small plain face
  canvas.font.size = 8;
  // PanelLayout is indexed from 1 in panel.txt's order, so entries 3 and 4 place the armour
  // readout and 5 and 6 the hull readout.
  writePercent(canvas, form.PanelLeft + form.PanelLayout[3], form.PanelTop + form.PanelLayout[4],
               roundToInt(percentOf(ship1.armour, ship1.armourPct)));
  writePercent(canvas, form.PanelLeft + form.PanelLayout[5], form.PanelTop + form.PanelLayout[6],
               roundToInt(percentOf(ship1.hull, ship1.hullPct)));
  canvas.release();
  // With no wireframe loaded, nothing is drawn there.
  if (form.ImageListWireframes.count() > 0)
    form.ImageListWireframes[0].draw(surface, form.PanelLeft + panel::kWireframeX, form.PanelTop + panel::kWireframeY, 0);
}

}  // namespace vx
