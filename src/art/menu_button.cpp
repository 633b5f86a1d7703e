/*
 * Paints menu buttons with cairo. paintBody lays the cut-corner plate, an optional sunk readout
 * well and the indicator strip. The resting form then fills the label in the shared label colour.
 * The lit form instead uses addGlow to draw a glow of the label and strip in the accent, then
 * draws the label again in kLabelLit, so the crisp text lands on top of its own halo.
 */
#include "art/menu_button.h"

#include "art/menu_palette.h"
#include "art/menu_plate.h"
#include "art/ui_glow.h"

namespace vx::art {

namespace {

constexpr double kCorner = 3;
constexpr double kStripInset = 4;
constexpr double kStripWidth = 2;
constexpr TextStyle kLabelStyle{.size = 11, .tracking = 0.6};
constexpr int kGlowRadius = 2;
constexpr double kGlowGain = 1.7;

PlateLook plateLook(bool lit, UiColour accent) {
  if (!lit) return {.top = menu_palette::kNavyTop, .bottom = menu_palette::kNavyBottom, .outline = menu_palette::kOutline};
  return {.top = menu_palette::kNavyLitTop, .bottom = menu_palette::kNavyLitBottom, .outline = accent,
          .outlineAlpha = 0.9};
}

// Inset 4 pixels from the button's right, top and bottom.
Box readoutBox(Box box, double width) { return {box.right() - width - 4, box.y + 4, width, box.h - 8}; }

void stripPath(cairo_t* cr, Box box) {
  cairo_rectangle(cr, box.x + kStripInset, box.y + kStripInset, kStripWidth, box.h - 2 * kStripInset);
}

// The label sits between the indicator strip and the readout window.
void labelPath(cairo_t* cr, Box box, std::string_view label, const ButtonLook& look) {
  const double left = box.x + kStripInset + kStripWidth + 4;
  // Text space starts 10 pixels in, past the strip, and ends 4 pixels before the readout, or 6
  // before the right edge when there is none.
  const double right = look.readoutWidth > 0 ? readoutBox(box, look.readoutWidth).x - 4 : box.right() - 6;
  const double x = look.align == Align::Left ? left + 2 : look.align == Align::Centre ? (left + right) / 2 : right;
  // Centres the caps vertically: a 24-pixel box with 8-pixel caps puts the baseline 16 pixels
  // down.
  const double baseline = box.y + (box.h + capHeight(cr, kLabelStyle)) / 2;
  textPath(cr, kLabelStyle, x, baseline, label, look.align);
}

void paintBody(cairo_t* cr, Box box, bool lit, const ButtonLook& look) {
  // The fixed seed gives every button the same brushing.
  paintPlate(cr, box, CornerCuts::all(kCorner), plateLook(lit, look.accent), 17);
  if (look.readoutWidth > 0) screenWell(cr, readoutBox(box, look.readoutWidth), 1, menu_palette::kScreenFace);
  stripPath(cr, box);
  setSource(cr, lit ? look.accent.mixed({1, 1, 1}, 0.4) : look.accent.scaled(0.55));
  cairo_fill(cr);
}

}  // namespace

void paintButtonFace(cairo_t* cr, Box box, std::string_view label, const ButtonLook& look) {
  paintBody(cr, box, false, look);
  labelPath(cr, box, label, look);
  setSource(cr, palette::kLabel);
  cairo_fill(cr);
}

void paintButton(ArtImage& image, Box box, std::string_view label, bool lit, const ButtonLook& look) {
  cairo_t* cr = image.cr();
  if (!lit) {
    paintButtonFace(cr, box, label, look);
    return;
  }
  paintBody(cr, box, true, look);
  addGlow(image, kGlowRadius, kGlowGain, [&](cairo_t* glow) {
    labelPath(glow, box, label, look);
    stripPath(glow, box);
    setSource(glow, look.accent);
    cairo_fill(glow);
  });
  labelPath(cr, box, label, look);
  setSource(cr, menu_palette::kLabelLit);
  cairo_fill(cr);
}

}  // namespace vx::art
