// The bottom battle panel: four bays of instruments around the spots where
// the game draws its live readouts (see hud/panel_layout.h).
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "assetgen/interface_pictures.h"
#include "assets/builtin_panel.h"
#include "hud/panel_layout.h"

namespace vx::assetgen::interface {

namespace {

using art::Align;
using art::Box;
using art::UiColour;
namespace palette = art::palette;

constexpr double kTurn = 2 * std::numbers::pi;
// The bays fill the height from 4 below the rail to 4 above the panel's bottom edge.
constexpr double kBayTop = kRailBottom + 4;
constexpr double kBayBottom = panel::kPanelHeight - 4;

// The bays, left to right.
constexpr Box kSensorBay{6, kBayTop, 148, kBayBottom - kBayTop};
// With the sensor bay, the bays run 6–154, 159–453, 457–593 and 597–701, leaving gaps of 4 or 5
// pixels.
constexpr Box kVesselBay{159, kBayTop, 294, kBayBottom - kBayTop};
constexpr Box kPowerBay{457, kBayTop, 136, kBayBottom - kBayTop};
constexpr Box kHelmBay{597, kBayTop, 104, kBayBottom - kBayTop};

// Adds no new sub-path and uses whatever line width is already set.
void strokeCircle(cairo_t* cr, double x, double y, double radius, UiColour colour, double alpha) {
  art::setSource(cr, colour, alpha);
  cairo_arc(cr, x, y, radius, 0, kTurn);
  cairo_stroke(cr);
}

// A radial tick from radius `inner` to `outer` at `angle`.
void radialTick(cairo_t* cr, double x, double y, double angle, double inner, double outer) {
  cairo_move_to(cr, x + inner * std::cos(angle), y + inner * std::sin(angle));
  cairo_line_to(cr, x + outer * std::cos(angle), y + outer * std::sin(angle));
  cairo_stroke(cr);
}

// Status lamps in a row, the first centred on (x, y).
void paintLampRow(cairo_t* cr, double x, double y, double spacing, std::initializer_list<UiColour> colours) {
  for (const UiColour colour : colours) {
    art::lamp(cr, x, y, 2, colour);
    x += spacing;
  }
}

void paintSensorBay(cairo_t* cr) {
  paintBay(cr, kSensorBay, "SENSORS", 11);
  // The scope's position and radius come from the panel layout, so the painted well sits where the
  // game draws its contacts.
  const double x = panel::kScopeX, y = panel::kScopeY, r = panel::kScopeRadius;
  art::bezel(cr, x, y, r, r + 5);
  art::setSource(cr, palette::kEdgeShadow, 0.9);
  cairo_set_line_width(cr, 1);
  // 24 ticks, one every 15 degrees, in the band from r + 1.5 to r + 4.5 on the bezel.
  for (int tick = 0; tick < 24; ++tick) radialTick(cr, x, y, kTurn * tick / 24, r + 1.5, r + 4.5);
  // The well the game paints contacts into: range rings and a crosshair.
  art::setSource(cr, palette::kScreen);
  cairo_arc(cr, x, y, r, 0, kTurn);
  cairo_fill(cr);
  for (const double ring : {r / 3, 2 * r / 3}) strokeCircle(cr, x, y, ring, palette::kScreenLine, 0.9);
  strokeCircle(cr, x, y, r - 1.5, palette::kAccentCyan, 0.35);
  art::setSource(cr, palette::kScreenLine, 0.9);
  // Crosshair arms start 4 from the centre, leaving it open; the 12 ticks that follow sit halfway
  // between 30-degree steps.
  for (int arm = 0; arm < 4; ++arm) radialTick(cr, x, y, kTurn * arm / 4, 4, r - 2);
  for (int tick = 0; tick < 12; ++tick) radialTick(cr, x, y, kTurn * (tick + 0.5) / 12, r - 6, r - 2);
  // The status lamp sits 10 in from the bay's top right corner.
  art::lamp(cr, kSensorBay.right() - 10, kSensorBay.y + 10, 2, palette::kSignalGreen);
}

void paintWireframeScreen(cairo_t* cr) {
  const Box screen{panel::kWireframeX, panel::kWireframeY, panel::kWireframeWidth, panel::kWireframeHeight};
  art::screenWell(cr, screen, 3);
  // A faint grid, and corner marks framing the ship.
  cairo_set_line_width(cr, 1);
  art::setSource(cr, palette::kScreenLine, 0.3);
  // Lines sit on x + 0.5 so a 1-pixel stroke covers one pixel column instead of two half-lit ones;
  // columns start 20 in and rows 19 in.
  for (double gx = screen.x + 20; gx < screen.right() - 1; gx += 20) {
    cairo_move_to(cr, gx + 0.5, screen.y + 2);
    cairo_line_to(cr, gx + 0.5, screen.bottom() - 2);
  }
  for (double gy = screen.y + 19; gy < screen.bottom() - 1; gy += 20) {
    cairo_move_to(cr, screen.x + 2, gy + 0.5);
    cairo_line_to(cr, screen.right() - 2, gy + 0.5);
  }
  cairo_stroke(cr);
  art::setSource(cr, palette::kAccentCyan, 0.5);
  const Box marks = screen.inset(5);
  constexpr double kArm = 10;
  // Each mark is an L at a corner of the box inset by 5: dx and dy point inwards and both arms are
  // 10 long.
  for (const auto& [cx, cy, dx, dy] :
       std::array<std::array<double, 4>, 4>{{{marks.x, marks.y, 1, 1},
                                             {marks.right(), marks.y, -1, 1},
                                             {marks.x, marks.bottom(), 1, -1},
                                             {marks.right(), marks.bottom(), -1, -1}}}) {
    cairo_move_to(cr, cx + dx * kArm, cy + 0.5 * dy);
    cairo_line_to(cr, cx, cy + 0.5 * dy);
    cairo_move_to(cr, cx + 0.5 * dx, cy);
    cairo_line_to(cr, cx + 0.5 * dx, cy + dy * kArm);
  }
  cairo_stroke(cr);
}

void paintVesselBay(cairo_t* cr) {
  paintBay(cr, kVesselBay, "VESSEL", 12);
  paintWireframeScreen(cr);
  // Armour and hull readouts in the column right of the screen.
  struct Readout {
    const char* label;
    int x, y;
  };
  constexpr std::array<Readout, 2> kReadouts = {{
      {"ARMOUR", panel::kArmourTextX, panel::kArmourTextY},
      {"HULL", panel::kHullTextX, panel::kHullTextY},
  }};
  constexpr double kReadoutWidth = 32;  // "100%"
  // The readout column runs from 2 right of the screen to the bay's right edge; labels sit centred
  // in it, 4 above their boxes.
  const double screenRight = panel::kWireframeX + panel::kWireframeWidth + 2;
  const double columnCentre = (screenRight + kVesselBay.right()) / 2;
  for (const Readout& readout : kReadouts) {
    paintLabel(cr, columnCentre, readout.y - 4, readout.label, Align::Centre);
    paintReadoutBox(cr, readout.x, readout.y, kReadoutWidth);
  }
  // Three lamps 11 apart, with the middle one on the column centre.
  paintLampRow(cr, columnCentre - 11, 120, 11,
               {palette::kSignalGreen, palette::kSignalGreen, palette::kAccentAmber});
  // 34 wide starting 17 left of the column centre, so the vent is centred on the column.
  art::vent(cr, Box{columnCentre - 17, 130, 34, 18}, 6, 4);
}

void paintPowerBay(cairo_t* cr) {
  paintBay(cr, kPowerBay, "POWER", 13);
  // A plain dark recess: the game writes its warp core warnings across the
  // top and stacks the power bars in the slots.
  const Box recess{kPowerBay.x + 4, 26, kPowerBay.w - 8, 107};
  art::screenWell(cr, recess, 2);
  constexpr int kUnits = 10;
  // The slots hold 10 units stacked upwards from kPowerBarTop at kPowerBarPitch each, with a
  // margin of 1.5 above and 0.5 below.
  const double slotTop = panel::kPowerBarTop - panel::kPowerBarPitch * kUnits - 1.5;
  const double slotBottom = panel::kPowerBarTop + 0.5;
  constexpr std::array<const char*, 4> kColumnLabels = {"WPN", "SHD", "ENG", "PWR"};
  constexpr std::array<UiColour, 4> kColumnColours = {art::uiRgb(255, 120, 70), art::uiRgb(100, 165, 255),
                                                      art::uiRgb(100, 230, 120), art::uiRgb(255, 200, 80)};
  cairo_set_line_width(cr, 1);
  for (std::size_t i = 0; i < kColumnLabels.size(); ++i) {
    const double x = panel::kPowerColumnX[i];
    art::setSource(cr, palette::kScreenLine, 0.7);
    // Each frame is 1.5 wider than the bar on either side; labels and tints go by column index,
    // matching the order of kPowerColumnX.
    cairo_rectangle(cr, x - 1.5, slotTop, kPowerBarWidth + 3, slotBottom - slotTop);
    cairo_stroke(cr);
    paintLabel(cr, x + kPowerBarWidth / 2.0, kBayBottom - 6, kColumnLabels[i], Align::Centre,
               kColumnColours[i]);
  }
}

// A compass rose: a bezel, 16 bearings and four arrowheads, north lit.
void paintCompassRose(cairo_t* cr, double x, double y) {
  // Ring of 22 with a bezel out to 26; cardinal ticks run from 15 and the others from 18, all
  // ending at 21.
  constexpr double kRing = 22;
  art::bezel(cr, x, y, kRing, kRing + 4);
  art::setSource(cr, palette::kScreen);
  cairo_arc(cr, x, y, kRing, 0, kTurn);
  cairo_fill(cr);
  art::setSource(cr, palette::kScreenLine, 1);
  for (int bearing = 0; bearing < 16; ++bearing)
    radialTick(cr, x, y, kTurn * bearing / 16, bearing % 4 == 0 ? kRing - 7 : kRing - 4, kRing - 1);
  for (int arrow = 0; arrow < 4; ++arrow) {
    const double angle = kTurn * arrow / 4;
    const double c = std::cos(angle), s = std::sin(angle);
    // Arrow tips sit at 34 and bases at 27 with a half width of 4, beyond the bezel; arrow 3 lies
    // at three quarters of a turn, straight up with y pointing down, hence north.
    cairo_move_to(cr, x + (kRing + 12) * c, y + (kRing + 12) * s);
    cairo_line_to(cr, x + (kRing + 5) * c - 4 * s, y + (kRing + 5) * s + 4 * c);
    cairo_line_to(cr, x + (kRing + 5) * c + 4 * s, y + (kRing + 5) * s - 4 * c);
    cairo_close_path(cr);
    const bool north = arrow == 3;
    art::setSource(cr, north ? palette::kAccentCyan : palette::kLabel, 0.85);
    cairo_fill(cr);
  }
}

void paintHelmBay(cairo_t* cr) {
  paintBay(cr, kHelmBay, "HELM", 14);
  const double x = panel::kNavigationX, y = panel::kNavigationY;
  // Where the game writes heading (up to "255") and speed, from the anchor.
  constexpr double kHeadingDx = 52, kHeadingDy = 48, kHeadingWidth = 20;
  constexpr double kSpeedDx = 40, kSpeedDy = -71, kSpeedWidth = 30;
  // Every box is a fixed offset from the navigation anchor, so moving the anchor in the layout
  // moves heading, speed and compass together; each label is right-aligned 4 left of its box.
  const double headingX = x + kHeadingDx, headingY = y + kHeadingDy;
  const double speedX = x + kSpeedDx, speedY = y + kSpeedDy;
  paintReadoutBox(cr, headingX, headingY, kHeadingWidth);
  paintLabel(cr, headingX - 4, headingY + 10, "HDG", Align::Right);
  paintReadoutBox(cr, speedX, speedY, kSpeedWidth);
  paintLabel(cr, speedX - 4, speedY + 10, "SPD", Align::Right);
  // The lamps start 10 in from the bay's left and bottom edges.
  paintLampRow(cr, kHelmBay.x + 10, kBayBottom - 10, 10,
               {palette::kSignalGreen, palette::kAccentAmber, palette::kAlertRed});
  // Its centre stays dark for the helm lights the game flashes around the anchor.
  paintCompassRose(cr, x, y);
}

}  // namespace

// The body is painted first, then each bay on the same context, so the bays draw over the body.
art::ArtImage paintConsole() {
  art::ArtImage image(panel::kPanelWidth, panel::kPanelHeight);
  paintConsoleBody(image, 10);
  cairo_t* cr = image.cr();
  paintSensorBay(cr);
  paintVesselBay(cr);
  paintPowerBay(cr);
  paintHelmBay(cr);
  return image;
}

}  // namespace vx::assetgen::interface
