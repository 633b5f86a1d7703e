/*
 * Shows the open tab group's catalogue previews as a centred row of at most eight, with scroll
 * arrows when the group is longer. Each tick handles a click, which either scrolls by seven or
 * selects a ship and shows its description with the cost. It then draws a frame around the
 * selected ship and a red ring on each ship dearer than the current Prestige. readShipPrices must
 * have filled ShipPrices before the strip uses them.
 */
#include "frontend/ship_strip.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "assets/ship_catalogue.h"
#include "frontend/info_panel.h"
#include "frontend/menu_layout.h"
#include "frontend/menu_sound.h"
#include "frontend/menu_tabs.h"
#include "ships/prestige_price.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kShownEntries = 8;
constexpr int kScrollStep = 7;
constexpr int kLeftArrow = 0, kRightArrow = 1;  // ImageListPomObr "s1", "s2"
constexpr int kDescriptionLimit = 59;           // the panel adds the cost line
constexpr TColor kTooDearColour = colors::red;
constexpr int kTooDearPenWidth = 4;
constexpr TColor kSelectedColour = rgbColor(120, 200, 255);

bool inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

struct StripLayout {
  int first = 0;  // catalogue index of the first shown entry
  int shown = 0;
  // For a group of 20 entries this is 12, so offsets run from 0 to 12.
  int hidden = 0;  // entries that never fit at once: the furthest scroll
  Rect row;
  Rect leftArrow, rightArrow;  // empty when the group fits

  Rect entry(int k, const TForm1& form) const {
    const int left = row.left + k * form.PreviewWidth;
    return {left, row.top, left + form.PreviewWidth, row.bottom};
  }
};

StripLayout layout(const TForm1& form) {
  const ShipGroupInfo& group = tabGroup(form.SelectedGroup);
  StripLayout strip;
  strip.hidden = std::max(group.count - kShownEntries, 0);
  // StripOffset is clamped here rather than taken as is, so an offset left over from a larger
  // group still gives valid entries. For example, offset 12 on a ten-entry group becomes 2.
  const int offset = std::clamp(form.StripOffset, 0, strip.hidden);
  strip.first = group.first + offset;
  // This is eight whenever the group has at least eight entries, since the offset never exceeds
  // hidden. Only a smaller group gives fewer.
  strip.shown = std::min(group.count - offset, kShownEntries);
  const int left = roundToInt((form.ScreenWidth - strip.shown * form.PreviewWidth) / 2.0);
  strip.row = {left, form.StripTop, left + strip.shown * form.PreviewWidth, form.StripTop + form.PreviewHeight};
  // Arrows exist only when entries are hidden. They flank the full eight-entry width.
  if (strip.hidden > 0) {
    const int fullLeft = roundToInt((form.ScreenWidth - kShownEntries * form.PreviewWidth) / 2.0);
    const int fullRight = fullLeft + kShownEntries * form.PreviewWidth;
    strip.leftArrow = {fullLeft - form.StripArrowWidth, strip.row.top, fullLeft, strip.row.bottom};
    strip.rightArrow = {fullRight, strip.row.top, fullRight + form.StripArrowWidth, strip.row.bottom};
  }
  return strip;
}

std::vector<std::string> descriptionWithCost(const TForm1& form, int ship) {
  std::vector<std::string> lines = readInfoText(form.files, descriptionPath(ship), kDescriptionLimit);
  // The cost goes in as the third line, or at the end when the description has fewer than two
  // lines.
  const auto costAt = lines.begin() + std::min<std::ptrdiff_t>(2, std::ssize(lines));
  lines.insert(costAt, "Prestige cost : " + std::to_string(form.ShipPrices[ship]));
  return lines;
}

void selectShip(TForm1& form, int ship) {
  form.SelectedShip = ship;
  playMenuSound(form, "beep");
  form.SetupMode = 1;
  showInfoText(form, [&] { return descriptionWithCost(form, ship); });
}

void scroll(TForm1& form, const StripLayout& strip, int step) {
  // Clamped to the range 0 to hidden. In a 20-entry group at offset 7, right goes to 12, not 14,
  // and left from 12 goes back to 5.
  form.StripOffset = std::clamp(form.StripOffset + step, 0, strip.hidden);
  playMenuSound(form, "beep");
}

void handleClick(TForm1& form, const StripLayout& strip) {
  const int x = form.MouseX, y = form.MouseY;
  // Arrows are tested before entries. A click outside all of them does nothing.
  if (inside(strip.leftArrow, x, y)) return scroll(form, strip, -kScrollStep);
  if (inside(strip.rightArrow, x, y)) return scroll(form, strip, kScrollStep);
  for (int k = 0; k < strip.shown; ++k)
    if (inside(strip.entry(k, form), x, y)) return selectShip(form, strip.first + k);
}

void drawStrip(TForm1& form, const StripLayout& strip) {
  Bitmap& surface = form.Draw.surface();
  if (strip.hidden > 0) {
    form.ImageListPomObr[kLeftArrow].stretchDraw(surface, strip.leftArrow, 0);
    form.ImageListPomObr[kRightArrow].stretchDraw(surface, strip.rightArrow, 0);
  }
  for (int k = 0; k < strip.shown; ++k)
    form.ImageListPreviewShips[strip.first + k].stretchDraw(surface, strip.entry(k, form), 0);

  Canvas& canvas = form.Draw.canvas();
  canvas.brush.style = BrushStyle::Clear;
  for (int k = 0; k < strip.shown; ++k) {
    const int ship = strip.first + k;
    const Rect r = strip.entry(k, form);
    if (ship == form.SelectedShip) {
      canvas.pen = {kSelectedColour, 1};
      canvas.rectangle(r.left, r.top, r.right, r.bottom);
    }
    // Every shown ship priced above the current Prestige is ringed, the selected one too. A price
    // equal to Prestige is not.
    if (form.ShipPrices[ship] > form.Prestige) {
      canvas.pen = {kTooDearColour, kTooDearPenWidth};
      canvas.ellipse(r.left, r.top, r.right, r.bottom);
    }
  }
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
}

}  // namespace

void readShipPrices(TForm1& form) {
  // Fills prices for indices 0 to kCatalogueSize - 1, the same indices the strip's entries use.
  for (int ship = 0; ship < kCatalogueSize; ++ship) form.ShipPrices[ship] = nactiprestige(form.files, ship);
}

void shipStripTick(TForm1& form) {
  const StripLayout strip = layout(form);
  if (form.LeftClick) handleClick(form, strip);
  // The layout is computed again because the click may have changed StripOffset.
  drawStrip(form, layout(form));
}

}  // namespace vx
