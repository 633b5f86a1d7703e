// The login terminal: one frame painted whole around the screen area where
// the game asks for the user name and password, cut into its four pieces.
#include <array>
#include <cmath>
#include <numbers>

#include "art/menu_button.h"
#include "assetgen/menu_console.h"
#include "assetgen/menu_parts.h"

namespace vx::assetgen {

namespace {

namespace palette = art::palette;
namespace menu_palette = art::menu_palette;
using art::Box;
using console::boxOf;

// The whole frame spans from the left piece's left edge to the right piece's right edge, with the
// left piece's top and height.
constexpr Box kOuter{double(menu::kLoginLeft.x), double(menu::kLoginLeft.y),
                     double(menu::kLoginRight.right() - menu::kLoginLeft.x), double(menu::kLoginLeft.height)};
constexpr Box kOpening = boxOf(menu::kLoginInterior);
// The header screen sits 10 in from each side of the opening and 10 below the frame's top, and is
// 62 tall.
constexpr Box kHeaderScreen{kOpening.x + 10, kOuter.y + 10, kOpening.w - 20, 62};
constexpr Box kScanner{kOuter.x + 26, kOuter.y + 70, 80, 80};
constexpr Box kGauge{kOpening.right() + 46, kOuter.y + 62, 40, 170};
// The button takes the layout button's x and width, but reaches from the bottom piece's top down
// to the button's bottom.
constexpr Box kLoginButton{double(menu::kLoginButton.x), double(menu::kLoginBottom.y), double(menu::kLoginButton.width),
                           double(menu::kLoginButton.bottom() - menu::kLoginBottom.y)};
constexpr int kGaugeSegments = 12;
constexpr int kGaugeLit = 8;

constexpr art::TextStyle kHeader{.size = 19, .tracking = 2.2};
constexpr art::TextStyle kSubheader{.size = 9, .tracking = 2};

// The frame ring: the outer plate with the screen opening cut out of it.
void paintRing(cairo_t* cr) {
  cairo_save(cr);
  // With the even-odd rule the opening, nested inside the outer outline, becomes a hole, so the
  // metal covers only the ring. save and restore put the previous fill rule back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  art::cutCornerPath(cr, kOuter, art::CornerCuts::all(16));
  art::cutCornerPath(cr, kOpening, art::CornerCuts::all(6));
  art::fillMetal(cr, kOuter, menu_palette::kFrameTop, menu_palette::kFrameBottom, 501);
  // The raised outer bevel sits 1 inside the edge with a cut of 15.5, and the sunk opening bevel
  // sits 1 outside the opening with a cut of 7.
  art::cutCornerPath(cr, kOuter.inset(1), art::CornerCuts::all(15.5));
  art::bevel(cr, kOuter.inset(1), 1.5, art::Relief::Raised);
  art::cutCornerPath(cr, kOpening.inset(-1), art::CornerCuts::all(7));
  art::bevel(cr, kOpening.inset(-1), 1.5, art::Relief::Sunk);
  cairo_restore(cr);
}

void paintMetal(cairo_t* cr) {
  paintRing(cr);
  art::screenWell(cr, kHeaderScreen, 3, menu_palette::kScreenFace);
  art::screenWell(cr, kScanner, kScanner.w / 2, menu_palette::kScreenFace);
  art::screenWell(cr, kGauge, 2, menu_palette::kScreenFace);
  // One group left of the opening and one right of it, each with two vents and a seam 76 above the
  // bottom.
  for (const double x : {kOuter.x + 20, kOpening.right() + 20}) {
    art::vent(cr, {x, kOuter.bottom() - 118, 93, 12}, 12, 3);
    art::vent(cr, {x, kOuter.bottom() - 100, 93, 12}, 12, 3);
    art::seam(cr, x - 8, kOuter.bottom() - 76, x + 101, kOuter.bottom() - 76);
  }
  for (int i = 0; i < 4; ++i) {
    // The left row is three cyan lamps then an amber one; the right row starts with a red lamp
    // followed by three cyan ones.
    art::lamp(cr, kOuter.x + 30 + 14 * i, kOuter.bottom() - 52, 2.4, i < 3 ? palette::kAccentCyan : palette::kAccentAmber);
    art::lamp(cr, kOpening.right() + 62 + 14 * i, kOuter.bottom() - 52, 2.4, i == 0 ? palette::kAlertRed : palette::kAccentCyan);
  }
  // Four rivets, 14 in from the sides and 26 in from the top and bottom.
  for (const double x : {kOuter.x + 14, kOuter.right() - 14})
    for (const double y : {kOuter.y + 26, kOuter.bottom() - 26}) art::rivet(cr, x, y, 2.5);
}

void paintScanner(cairo_t* cr) {
  const double cx = kScanner.x + kScanner.w / 2, cy = kScanner.y + kScanner.h / 2;
  cairo_set_line_width(cr, 1);
  for (const double radius : {12.0, 24.0, 34.0}) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    art::setSource(cr, palette::kAccentCyan, 0.4);
    cairo_stroke(cr);
  }
  // Four ticks from radius 16 to 30 at right angles, all stroked together brighter than the rings,
  // then a dot of radius 3 at the centre.
  for (int i = 0; i < 4; ++i) {
    const double angle = i * std::numbers::pi / 2;
    cairo_move_to(cr, cx + 16 * std::cos(angle), cy + 16 * std::sin(angle));
    cairo_line_to(cr, cx + 30 * std::cos(angle), cy + 30 * std::sin(angle));
  }
  art::setSource(cr, palette::kAccentCyan, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 3, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

void paintGauge(cairo_t* cr) {
  const Box inner = kGauge.inset(5);
  // Segments count up from the bottom. Each one is pitch-3 tall, leaving a gap between segments.
  const double pitch = inner.h / kGaugeSegments;
  for (int i = 0; i < kGaugeSegments; ++i) {
    const bool lit = i < kGaugeLit;
    // The top three segments (9 to 11) are amber and all fall above the 8 lit ones, so they only
    // show at 0.15.
    art::setSource(cr, i >= kGaugeSegments - 3 ? palette::kAccentAmber : palette::kAccentCyan, lit ? 0.8 : 0.15);
    cairo_rectangle(cr, inner.x, inner.bottom() - (i + 1) * pitch + 1, inner.w, pitch - 3);
    cairo_fill(cr);
  }
}

void paintLights(cairo_t* cr) {
  // The gradient runs from 14 below the header's top to the text baseline at 34, blending from the
  // lit label colour into cyan down the letters; it is destroyed once the text is filled.
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, kHeaderScreen.y + 14, 0, kHeaderScreen.y + 34);
  art::addStop(shine, 0, menu_palette::kLabelLit);
  art::addStop(shine, 1, palette::kAccentCyan);
  art::textPath(cr, kHeader, kHeaderScreen.x + kHeaderScreen.w / 2, kHeaderScreen.y + 34, "FLEET COMMAND ACCESS",
                art::Align::Centre);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  console::hairline(cr, kHeaderScreen.x + 14, kHeaderScreen.y + 42, kHeaderScreen.right() - 15,
                    kHeaderScreen.y + 42, palette::kAccentCyan, 0.5);
  paintScanner(cr);
  paintGauge(cr);
  // The rim of the screen area.
  art::cutCornerPath(cr, kOpening.inset(0.5), art::CornerCuts::all(6));
  art::setSource(cr, palette::kAccentCyan, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void paintLabels(cairo_t* cr) {
  art::setSource(cr, palette::kAccentAmber);
  art::drawText(cr, kSubheader, kHeaderScreen.x + kHeaderScreen.w / 2, kHeaderScreen.y + 55,
                "SECURE TERMINAL  -  IDENTIFY YOURSELF", art::Align::Centre);
  art::drawText(cr, console::kHeading, kScanner.x + kScanner.w / 2, kScanner.y - 10, "ID SCAN", art::Align::Centre);
  art::drawText(cr, console::kHeading, kGauge.x + kGauge.w / 2, kGauge.y - 6, "LINK", art::Align::Centre);
}

void paintLabelsAndButton(cairo_t* cr) {
  paintLabels(cr);
  art::paintButtonFace(cr, kLoginButton, "LOGIN", {.accent = palette::kAccentAmber});
}

constexpr console::Section kTerminal{paintMetal, paintLights, paintLabelsAndButton};
constexpr std::array<const console::Section*, 1> kSections = {&kTerminal};

// The pieces follow the order of entries 0 to 3 of the login piece table: left, top, right,
// bottom.
constexpr std::array<console::FramePiece, 4> kPieces = {{
    {assets::kLoginPieces[0].name, menu::kLoginLeft},
    {assets::kLoginPieces[1].name, menu::kLoginTop},
    {assets::kLoginPieces[2].name, menu::kLoginRight},
    {assets::kLoginPieces[3].name, menu::kLoginBottom},
}};

}  // namespace

std::vector<NamedPicture> paintLoginFrame() { return console::paintFramePieces(kSections, kPieces); }

}  // namespace vx::assetgen
