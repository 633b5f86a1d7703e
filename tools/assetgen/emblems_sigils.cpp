// Geometric faction sigils: Torvane, Synthex, the others and the special ones.
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "art/menu_plate.h"
#include "art/ui_glow.h"
#include "art/ui_metal.h"
#include "assetgen/emblems_designs.h"
#include "assetgen/emblems_kit.h"

namespace vx::assetgen::emblems {

namespace {

using art::Metal;
using art::Point2;
using art::uiRgb;

// A regular polygon path of `corners` corners, the first straight to the right.
void regularPath(cairo_t* cr, int corners, double radius) {
  // With no current point after cairo_new_sub_path, the first line_to acts as a move_to, so the
  // loop needs no special first step.
  cairo_new_sub_path(cr);
  for (int i = 0; i < corners; ++i) {
    const Point2 p = polar(radius, i * kTurn / corners);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// --- Torvane -------------------------------------------------------------------------
constexpr int kGearTeeth = 10;
constexpr Metal kOchre{uiRgb(255, 220, 120), uiRgb(120, 72, 16)};
constexpr art::UiColour kHazardYellow = uiRgb(250, 196, 40);

// Each tooth adds four points: root at a − 0.2, tip at a ± 0.13, root at a + 0.2. The next tooth's
// first point joins along the root, leaving about 0.23 radians between teeth.
void gearPath(cairo_t* cr, double outer, double root) {
  constexpr double kTop = 0.13, kBase = 0.2;  // half widths of a tooth, radians
  cairo_new_sub_path(cr);
  for (int i = 0; i < kGearTeeth; ++i) {
    const double a = i * kTurn / kGearTeeth;
    for (const auto& [radius, angle] : {std::pair{root, a - kBase}, {outer, a - kTop}, {outer, a + kTop},
                                        {root, a + kBase}}) {
      const Point2 p = polar(radius, angle);
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

void hammerHeadPath(cairo_t* cr) {
  const art::Box head{30, 36, 68, 24};
  art::cutCornerPath(cr, head, art::CornerCuts::all(6));
}

}  // namespace

void paintTorvane(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, kCentre, 66, uiRgb(255, 170, 30), 0.3);
  // The gear and a circle of 30 under the even-odd rule give teeth from 48 to 60 around a round
  // hole.
  gearPath(cr, 60, 48);
  circlePath(cr, 30);
  fillPolishedRing(cr, kOchre, 4, 124);
  gearPath(cr, 60, 48);
  strokeWith(cr, uiRgb(50, 30, 6), 1, 1.5);
  for (int i = 0; i < kGearTeeth; ++i) {
    // Radius 39 lies midway between the hole and the root circle, and the half steps put each
    // rivet between two teeth.
    const Point2 p = polar(39, (i + 0.5) * kTurn / kGearTeeth);
    art::rivet(cr, p.x, p.y, 2.2);
  }
  // Handle, then the head with its hazard stripes.
  cairo_rectangle(cr, 57, 58, 14, 48);
  art::fillPolished(cr, art::metals::kSteel, 58, 106);
  for (double y = 86; y < 104; y += 5) {
    cairo_rectangle(cr, 57, y, 14, 2);
    art::setSource(cr, uiRgb(30, 32, 36));
    cairo_fill(cr);
  }
  hammerHeadPath(cr);
  art::fillPolished(cr, art::metals::kSteel, 36, 60);
  // The clip keeps the stripes inside the cut corners. cairo_clip clears the path and the restore
  // lifts the clip, so the outline is laid a third time for the stroke.
  cairo_save(cr);
  hammerHeadPath(cr);
  cairo_clip(cr);
  // Stripes lean 12 to the right over the head's height and repeat every 12, 6 yellow then 6
  // steel; starting at 20, left of the head's 30, keeps the pattern running into its left end.
  for (double x = 20; x < 110; x += 12) {
    const std::array<Point2, 4> stripe = {{{x, 60}, {x + 6, 60}, {x + 18, 36}, {x + 12, 36}}};
    art::polygonPath(cr, stripe);
    art::setSource(cr, kHazardYellow, 0.85);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  hammerHeadPath(cr);
  strokeWith(cr, uiRgb(24, 26, 30), 1, 1.5);
}

// --- Synthex -----------------------------------------------------------------------
namespace {

constexpr art::UiColour kSynthGreen = uiRgb(60, 230, 110);
constexpr double kHexOuter = 60, kHexInner = 49, kNetwork = 28;

// Index 0 is the centre, 1 to 6 a ring of 28 at the hexagon's corner angles, and 7 to 12 a ring of
// 42 at half steps; networkLinks relies on this order.
std::vector<Point2> networkNodes() {
  std::vector<Point2> nodes{kCentre};
  for (int i = 0; i < 6; ++i) nodes.push_back(polar(kNetwork, i * kTurn / 6));
  for (int i = 0; i < 6; ++i) nodes.push_back(polar(kHexInner - 7, (i + 0.5) * kTurn / 6));
  return nodes;
}

void networkLinks(cairo_t* cr, const std::vector<Point2>& nodes) {
  for (int i = 0; i < 6; ++i) {
    // Per i: a spoke, a rim edge to the next inner node, and a detour through outer node i, so
    // each outer node forms a triangle with two inner ones; the modulo wraps node 6 back to node
    // 1.
    const Point2 inner = nodes[1 + i], next = nodes[1 + (i + 1) % 6], outer = nodes[7 + i];
    cairo_move_to(cr, kCentre.x, kCentre.y);
    cairo_line_to(cr, inner.x, inner.y);
    cairo_line_to(cr, next.x, next.y);
    cairo_move_to(cr, inner.x, inner.y);
    cairo_line_to(cr, outer.x, outer.y);
    cairo_line_to(cr, next.x, next.y);
  }
}

}  // namespace

void paintSynthex(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, kCentre, 66, kSynthGreen, 0.22);
  // Hexagons of 60 and 49 under the even-odd rule give the steel frame; the inner hexagon is then
  // filled dark.
  regularPath(cr, 6, kHexOuter);
  regularPath(cr, 6, kHexInner);
  fillPolishedRing(cr, art::metals::kSteel, 12, 116);
  regularPath(cr, 6, kHexInner);
  art::setSource(cr, uiRgb(18, 30, 24));
  cairo_fill(cr);
  for (const double radius : {kHexOuter, kHexInner}) {
    regularPath(cr, 6, radius);
    strokeWith(cr, uiRgb(16, 20, 18), 1, 1.2);
  }
  const auto nodes = networkNodes();
  networkLinks(cr, nodes);
  strokeWith(cr, uiRgb(40, 120, 70), 1, 2);
  // All 13 lights are sub-paths of one fill: radius 6 for the centre and 3.5 for the rest.
  const auto lights = [&](cairo_t* c) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      cairo_new_sub_path(c);
      cairo_arc(c, nodes[i].x, nodes[i].y, i == 0 ? 6 : 3.5, 0, kTurn);
    }
    art::setSource(c, kSynthGreen);
    cairo_fill(c);
  };
  art::addGlow(image, 3, 2, lights);
  lights(cr);
}

// --- Others ---------------------------------------------------------------------------
namespace {

constexpr Metal kTealSteel{uiRgb(210, 245, 245), uiRgb(36, 76, 86)};
constexpr art::UiColour kTeal = uiRgb(60, 220, 210);
constexpr int kRingTicks = 32;

// A compass rose: long cardinal points, short diagonal ones.
std::vector<Point2> compassOutline() {
  // Sixteen points clockwise from straight up: every fourth is 50 long, the other even ones 30,
  // and the odd ones 9 as valleys; i = 2 is the 30-long point up and to the right.
  std::vector<Point2> points;
  for (int i = 0; i < 16; ++i) {
    const double radius = i % 4 == 0 ? 50 : i % 2 == 0 ? 30 : 9;
    points.push_back(polar(radius, -std::numbers::pi / 2 + i * kTurn / 16));
  }
  return points;
}

}  // namespace

void paintOthers(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, kCentre, 64, kTeal, 0.22);
  circlePath(cr, 56);
  circlePath(cr, 45);
  fillPolishedRing(cr, art::metals::kSteel, 8, 120);
  for (int i = 0; i < kRingTicks; ++i) {
    const double angle = i * kTurn / kRingTicks;
    // Every fourth of the 32 ticks starts at 46 instead of 49, and all of them end at 54, inside
    // the ring from 45 to 56.
    const Point2 from = polar(i % 4 == 0 ? 46 : 49, angle), to = polar(54, angle);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
  }
  strokeWith(cr, uiRgb(20, 26, 30), 1, 1.2);
  art::paintFaceted(cr, kCentre, compassOutline(), kTealSteel);
  const auto core = [&](cairo_t* c) {
    circlePath(c, 5);
    art::setSource(c, kTeal);
    cairo_fill(c);
  };
  art::addGlow(image, 3, 2, core);
  core(cr);
}

// --- Special ------------------------------------------------------------------------
namespace {

constexpr art::UiColour kGoldLight = uiRgb(255, 200, 80);
constexpr int kStarTips = 8;
// For kStarInner: a square of corner radius 48 has its edges 33.94 from the centre, and the
// crossing lies 22.5 degrees off that edge's normal, at 33.94 / 0.9239 ≈ 36.74.
constexpr double kStarOuter = 48;
// An eight-point star of two interlaced squares: its valleys lie where the squares' edges cross.
constexpr double kStarInner = 48 * 0.70710678 / 0.92387953;

// Invented glyphs, one between each pair of star tips: strokes in a unit box
// (x across, y outwards), each as x1, y1, x2, y2.
struct Glyph {
  std::array<std::array<double, 4>, 3> strokes;
};
// Glyph i goes to gap i in runeRing; the third stroke of the third glyph has zero length and, with
// round caps, shows as a dot.
constexpr std::array<Glyph, kStarTips> kGlyphs = {{
    {{{{-1, -1, -1, 1}, {-1, 0, 1, -1}, {-1, 0, 1, 1}}}},
    {{{{0, -1, 0, 1}, {-1, 1, 1, 1}, {-1, -1, 0, 0}}}},
    {{{{-1, -1, 1, 1}, {1, -1, -1, 1}, {0, -1, 0, -1}}}},
    {{{{-1, 1, 0, -1}, {0, -1, 1, 1}, {-0.5, 0.2, 0.5, 0.2}}}},
    {{{{1, -1, 1, 1}, {1, -1, -1, 0}, {-1, 0, 1, 1}}}},
    {{{{-1, -1, 1, -1}, {0, -1, 0, 1}, {-1, 0.3, 1, 1}}}},
    {{{{-1, -1, 0, 1}, {0, 1, 1, -1}, {-1, 0, 1, 0}}}},
    {{{{-1, 1, 1, 1}, {0, 1, 0, -1}, {0, -1, 1, 0}}}},
}};

void runeRing(cairo_t* cr) {
  constexpr double kRadius = 54, kHalf = 4;
  for (int i = 0; i < kStarTips; ++i) {
    // Gap centres start an eighth of a half turn past straight up, at −67.5 degrees, and step by
    // 45 degrees.
    const double angle = -std::numbers::pi / 2 + (i + 0.5) * kTurn / kStarTips;
    const Point2 centre = polar(kRadius, angle);
    const double ox = std::cos(angle), oy = std::sin(angle);  // outwards
    // A glyph point (x, y) maps to centre + 4·(x·across + y·outwards), so each glyph fills an
    // 8-pixel box reaching about radius 50 to 58, clear of the star's tips at 48.
    const double ax = -oy, ay = ox;                          // across
    for (const auto& s : kGlyphs[std::size_t(i)].strokes) {
      cairo_move_to(cr, centre.x + kHalf * (s[0] * ax + s[1] * ox), centre.y + kHalf * (s[0] * ay + s[1] * oy));
      cairo_line_to(cr, centre.x + kHalf * (s[2] * ax + s[3] * ox), centre.y + kHalf * (s[2] * ay + s[3] * oy));
    }
  }
  // All 24 strokes go out in one stroke; source, width and cap are set here so the glow pass and
  // cr paint alike.
  art::setSource(cr, kGoldLight);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void paintSpecial(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, kCentre, 66, uiRgb(255, 170, 40), 0.35);
  circlePath(cr, 36);
  art::setSource(cr, uiRgb(40, 24, 6));
  cairo_fill(cr);
  art::addGlow(image, 2, 2, runeRing);
  runeRing(cr);
  art::paintFaceted(cr, kCentre, art::starOutline(kCentre, kStarTips, kStarOuter, kStarInner), art::metals::kGold);
  circlePath(cr, 14);
  art::setSource(cr, uiRgb(50, 28, 4));
  cairo_fill(cr);
  const auto eye = [&](cairo_t* c) {
    circlePath(c, 10);
    art::setSource(c, kGoldLight);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    circlePath(c, 4);
    cairo_fill(c);
  };
  art::addGlow(image, 3, 2.2, eye);
  eye(cr);
}

}  // namespace vx::assetgen::emblems
