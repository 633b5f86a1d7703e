// The console's left column: the title block, the fleet yard panel beside the
// ship strip, the head of the command buttons and the foot below them.
#include <cmath>
#include <iterator>
#include <numbers>

#include "assetgen/menu_console.h"

namespace vx::assetgen::console {

namespace {

namespace palette = art::palette;
namespace menu_palette = art::menu_palette;
using art::Box;

// Plates fill their pieces less a pixel of margin, ending at kColumnRight
// where the rails join them; the fleet yard plate spans two pieces.
constexpr Box kTitlePlate{1, 1, menu::kLeftTopUp.width - 1.0, menu::kLeftTopUp.height - 1.0};
constexpr Box kYardPlate{1, menu::kLeftTopDown.y + 1.0, kColumnRight - 1,
                         menu::kLeftTopDown2.bottom() - menu::kLeftTopDown.y - 2.0};
constexpr Box kCommandHead{1, menu::kAddButton.y - 22.0, kColumnRight - 1, 19};
constexpr Box kFootPlate{1, menu::kLeftBottomUp.y + 1.0, kColumnRight - 1, menu::kLeftBottomUp.height - 3.0};

// Fittings, placed from their plate's top.
constexpr double kYardTop = kYardPlate.y, kFootTop = kFootPlate.y;
constexpr Box kTitleScreen{8, 8, 120, 58};
constexpr Box kYardScreen{9, kYardTop + 25, 111, 62};
constexpr Box kScope{12, kYardTop + 151, 50, 50};
constexpr Box kSignalScreen{9, kFootTop + 24, 111, 44};

constexpr art::TextStyle kTitle{.size = 26, .tracking = 0.6};
constexpr art::TextStyle kSubtitle{.size = 10, .tracking = 3};

// Readout bar lengths in the fleet yard screen, as fractions of its width.
constexpr double kYardBars[] = {0.82, 0.55, 0.68, 0.34, 0.74, 0.47};

// A line of indicator lamps from (x, y), one every (dx, dy); the last ones amber.
void lamps(cairo_t* cr, double x, double y, double dx, double dy, int count, int amberFrom) {
  for (int i = 0; i < count; ++i)
    art::lamp(cr, x + dx * i, y + dy * i, 2.2, i >= amberFrom ? palette::kAccentAmber : palette::kAccentCyan);
}

void heading(cairo_t* cr, double x, double baseline, const char* text, art::Align align = art::Align::Left) {
  art::setSource(cr, palette::kAccentAmber);
  art::drawText(cr, kHeading, x, baseline, text, align);
}

void paintMetal(cairo_t* cr) {
  art::paintPlate(cr, kTitlePlate, {.topLeft = 8}, kFrameMetal, 101);
  art::screenWell(cr, kTitleScreen, 2, menu_palette::kScreenFace);
  lamps(cr, 17, 82, 12, 0, 3, 2);
  art::vent(cr, {60, 76, 62, 12}, 9, 3);
  art::seam(cr, 8, 95, 120, 95);

  art::paintPlate(cr, kYardPlate, {}, kFrameMetal, 103);
  art::screenWell(cr, kYardScreen, 2, menu_palette::kScreenFace);
  art::vent(cr, {12, kYardTop + 97, 104, 10}, 14, 3);
  art::seam(cr, 6, kYardTop + 121, 122, kYardTop + 121);
  art::screenWell(cr, kScope, kScope.w / 2, menu_palette::kScreenFace);
  lamps(cr, 77, kScope.y + 11, 0, 14, 3, 2);
  art::vent(cr, {92, kScope.y + 4, 26, 42}, 4, 0);
  art::paintPlate(cr, kCommandHead, art::CornerCuts::all(3),
                  {.top = palette::kFaceTop, .bottom = palette::kFaceBottom, .relief = art::Relief::Sunk}, 107);

  art::paintPlate(cr, kFootPlate, {.bottomRight = 10}, kFrameMetal, 109);
  art::screenWell(cr, kSignalScreen, 2, menu_palette::kScreenFace);
  art::vent(cr, {12, kFootTop + 80, 104, 10}, 14, 3);
  lamps(cr, 16, kFootTop + 107, 12, 0, 4, 3);
  art::rivet(cr, 110, kFootTop + 107, 2.5);
}

void paintTitle(cairo_t* cr) {
  const double centre = kTitleScreen.x + kTitleScreen.w / 2;
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, 20, 0, 42);
  art::addStop(shine, 0, menu_palette::kLabelLit);
  art::addStop(shine, 1, palette::kAccentCyan);
  art::textPath(cr, kTitle, centre, 42, "VEXLOR", art::Align::Centre);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  art::setSource(cr, palette::kAccentAmber, 0.85);
  art::drawText(cr, kSubtitle, centre, 58, "GRIMTIDE II", art::Align::Centre);
}

void paintYardReadout(cairo_t* cr) {
  for (int i = 0; i < int(std::size(kYardBars)); ++i) {
    art::setSource(cr, palette::kAccentCyan, i % 3 == 0 ? 0.75 : 0.45);
    cairo_rectangle(cr, kYardScreen.x + 6, kYardScreen.y + 8 + 9 * i, (kYardScreen.w - 12) * kYardBars[i], 4);
    cairo_fill(cr);
  }
  // The scope: two range rings and a sweep.
  const double cx = kScope.x + kScope.w / 2, cy = kScope.y + kScope.h / 2;
  cairo_set_line_width(cr, 1);
  for (const double radius : {10.0, 20.0}) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    art::setSource(cr, palette::kAccentCyan, 0.35);
    cairo_stroke(cr);
  }
  const double sweep = -std::numbers::pi / 5;
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 22 * std::cos(sweep), cy + 22 * std::sin(sweep));
  art::setSource(cr, palette::kAccentCyan, 0.9);
  cairo_stroke(cr);
}

// A carrier wave across the signal screen.
void paintSignal(cairo_t* cr) {
  const double mid = kSignalScreen.y + kSignalScreen.h / 2;
  const double left = kSignalScreen.x + 4, right = kSignalScreen.right() - 4;
  for (double x = left; x <= right; x += 1) {
    const double t = (x - kSignalScreen.x) / kSignalScreen.w;
    cairo_line_to(cr, x, mid + 12 * std::sin(t * 5 * std::numbers::pi) * std::sin(t * std::numbers::pi));
  }
  art::setSource(cr, palette::kAccentCyan, 0.85);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void paintLights(cairo_t* cr) {
  paintTitle(cr);
  paintYardReadout(cr);
  paintSignal(cr);
  hairline(cr, 10, kYardTop + 19, 119, kYardTop + 19, palette::kAccentCyan, 0.5);
  hairline(cr, 56, kFootTop + 12, 119, kFootTop + 12, palette::kAccentCyan, 0.5);
}

void paintLabels(cairo_t* cr) {
  heading(cr, 10, kYardTop + 15, "FLEET YARD");
  heading(cr, kCommandHead.x + kCommandHead.w / 2, kCommandHead.y + 14, "COMMAND", art::Align::Centre);
  heading(cr, 10, kFootTop + 16, "SIGNAL");
}

}  // namespace

const Section kCommandColumn{paintMetal, paintLights, paintLabels};

}  // namespace vx::assetgen::console
