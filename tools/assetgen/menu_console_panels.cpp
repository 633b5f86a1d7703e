// The frames of the two screens in the middle of the menu: the info text
// panel (with the scroll bar's track) and the fleet setup map (with its grid).
#include <cmath>
#include <cstdint>

#include "assetgen/menu_console.h"

namespace vx::assetgen::console {

namespace {

namespace palette = art::palette;
using art::Box;

// --- Info panel ----------------------------------------------------------------
// The top bar ends above the first text line; only the posts reach down to
// the side pieces.
constexpr Box kInfoTopBar{double(menu::kTextTop.x), double(menu::kTextTop.y), double(menu::kTextTop.width),
                          menu::kInfoInterior.y - menu::kTextTop.y - 7.0};
// The posts start one unit above the top bar's bottom so they overlap it, and end 3 units below
// the top of the bottom text piece.
constexpr double kPostsTop = kInfoTopBar.bottom() - 1, kPostsBottom = menu::kTextBottom.y + 3;
// The left post is one unit narrower than its layout piece; both posts share the same top and
// height.
constexpr Box kInfoLeftPost{double(menu::kTextLeft.x), kPostsTop, menu::kTextLeft.width - 1.0, kPostsBottom - kPostsTop};
constexpr Box kInfoRightPost{double(menu::kTextRight.x), kPostsTop, double(menu::kTextRight.width),
                             kPostsBottom - kPostsTop};
// The bottom bar starts one unit above kPostsBottom so it overlaps the posts' last row, and its
// height of bottom minus kPostsBottom plus 1 lands its lower edge exactly on kTextBottom's bottom.
constexpr Box kInfoBottomBar{double(menu::kTextBottom.x), kPostsBottom - 1, double(menu::kTextBottom.width),
                             menu::kTextBottom.bottom() - kPostsBottom + 1};
// The track takes the layout's scroll bar place unchanged, as a Box.
constexpr Box kScrollTrack = boxOf(menu::kInfoScrollBar);

// Fills a triangle 8 wide, centred on the track, with its tip at tipY and its base 5 units away;
// direction 1 puts the base below the tip, so the arrow points up, and -1 points it down. It fills
// with whatever source the caller has set.
void scrollArrow(cairo_t* cr, double tipY, double direction) {
  const double cx = kScrollTrack.x + kScrollTrack.w / 2;
  cairo_move_to(cr, cx, tipY);
  cairo_line_to(cr, cx + 4, tipY + 5 * direction);
  cairo_line_to(cr, cx - 4, tipY + 5 * direction);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Each plate gets its own seed, 301 to 304. The top bar has its upper corners cut and the bottom
// bar its lower ones.
void paintInfoMetal(cairo_t* cr) {
  art::paintPlate(cr, kInfoLeftPost, {}, kFrameMetal, 301);
  art::paintPlate(cr, kInfoRightPost, {}, kFrameMetal, 302);
  art::paintPlate(cr, kInfoTopBar, {.topLeft = 6, .topRight = 6}, kFrameMetal, 303);
  art::paintPlate(cr, kInfoBottomBar, {.bottomRight = 6, .bottomLeft = 6}, kFrameMetal, 304);
  cairo_rectangle(cr, kScrollTrack.x, kScrollTrack.y, kScrollTrack.w, kScrollTrack.h);
  art::setSource(cr, art::menu_palette::kScreenFace);
  // fill_preserve keeps the track rectangle as the current path after the fill.
  cairo_fill_preserve(cr);
  art::bevel(cr, kScrollTrack, 1, art::Relief::Sunk);
  const double lampsY = kInfoTopBar.y + kInfoTopBar.h / 2;
  // Three lamps 10 apart, at 44, 34 and 24 left of the top bar's right edge; the first is amber
  // and the other two are cyan.
  for (int i = 0; i < 3; ++i)
    art::lamp(cr, kInfoTopBar.right() - 44 + 10 * i, lampsY, 2, i == 0 ? palette::kAccentAmber : palette::kAccentCyan);
}

void paintInfoLights(cairo_t* cr) {
  const double lineY = kInfoTopBar.y + 8;
  hairline(cr, kInfoTopBar.x + 46, lineY, kInfoTopBar.right() - 60, lineY, palette::kAccentCyan, 0.45);
  // The rim of the text screen.
  const double left = kInfoLeftPost.right() - 1, right = kInfoRightPost.x;
  // top equals kPostsTop and bottom equals kPostsBottom minus 1, so the rim traces the edges where
  // the bars and posts meet the screen.
  const double top = kInfoTopBar.bottom() - 1, bottom = kInfoBottomBar.y;
  hairline(cr, left, top, right, top, palette::kAccentCyan, 0.35);
  hairline(cr, left, bottom, right, bottom, palette::kAccentCyan, 0.35);
  hairline(cr, left, top, left, bottom, palette::kAccentCyan, 0.35);
  hairline(cr, right, top, right, bottom, palette::kAccentCyan, 0.35);
  // Set once for both arrows, since scrollArrow fills with the current source.
  art::setSource(cr, palette::kAccentCyan, 0.8);
  // The up arrow's tip sits 14 above the track and its base 9 above; the down arrow mirrors this
  // below the track.
  scrollArrow(cr, kScrollTrack.y - 14, 1);
  scrollArrow(cr, kScrollTrack.bottom() + 14, -1);
}

void paintInfoLabels(cairo_t* cr) {
  art::setSource(cr, palette::kAccentAmber);
  art::drawText(cr, kHeading, kInfoTopBar.x + 12, kInfoTopBar.y + 13, "INFO");
}

// --- Fleet setup map -------------------------------------------------------------
// Bars along the outer sides of the side pieces, rails across the top and
// bottom of the grid picture; the grid fills everything between them.
constexpr double kBarWidth = 18;
// The bars are 18 wide and span the grid's height. The left bar is flush with the left piece's
// outer edge and the right bar with the right piece's outer edge.
constexpr Box kMapLeftBar{double(menu::kMapLeft.x), double(menu::kMapGrid.y), kBarWidth, double(menu::kMapGrid.height)};
constexpr Box kMapRightBar{menu::kMapRight.right() - kBarWidth, double(menu::kMapGrid.y), kBarWidth,
                           double(menu::kMapGrid.height)};
// The rails run the full width from the left piece's left edge to the right piece's right edge,
// across both bars.
constexpr double kMapWidth = menu::kMapRight.right() - menu::kMapLeft.x;
// The top rail stops 3 units above the map interior.
constexpr Box kMapTopRail{kMapLeftBar.x, kMapLeftBar.y, kMapWidth, menu::kMapInterior.y - menu::kMapGrid.y - 3.0};
// The bottom rail fills from the interior's bottom down to the grid place's bottom.
constexpr Box kMapBottomRail{kMapLeftBar.x, double(menu::kMapInterior.bottom()), kMapWidth,
                             double(menu::kMapGrid.bottom() - menu::kMapInterior.bottom())};
// What is left between the bars and between the rails.
constexpr Box kGrid{kMapLeftBar.right(), kMapTopRail.bottom(), kMapRightBar.x - kMapLeftBar.right(),
                    kMapBottomRail.y - kMapTopRail.bottom()};
constexpr double kGridCell = 16;
constexpr int kMajorEvery = 4;
constexpr art::UiColour kGridMinor = art::uiRgb(12, 30, 44);
constexpr art::UiColour kGridMajor = art::uiRgb(20, 50, 70);
constexpr art::TextStyle kSideLabel{.size = 9.5, .tracking = 2};
constexpr art::TextStyle kRailLabel{.size = 9.5, .tracking = 1.6};

// Grid lines run from the centre of the map outwards, so the map's middle
// (where the two fleets meet) falls on a major line.
void paintGrid(cairo_t* cr) {
  // The centre is floored to a whole unit so the +0.5 below puts each 1-wide line on a pixel
  // centre.
  const double cx = std::floor(kGrid.x + kGrid.w / 2), cy = std::floor(kGrid.y + kGrid.h / 2);
  // reach counts cells across the width; lines that would fall outside the grid are dropped by the
  // bounds checks below.
  const int reach = int(kGrid.w / kGridCell);
  cairo_set_line_width(cr, 1);
  // Minor lines go in the first pass and major lines in the second, so major lines are drawn over
  // minor ones; each pass is stroked once.
  for (const bool major : {false, true}) {
    art::setSource(cr, major ? kGridMajor : kGridMinor);
    for (int i = -reach; i <= reach; ++i) {
      // In C++ a negative remainder keeps its sign, yet i=-8 still gives 0 while i=-3 gives -3, so
      // major lines fall every 4 cells on both sides of the centre.
      if ((i % kMajorEvery == 0) != major) continue;
      const double x = cx + i * kGridCell + 0.5, y = cy + i * kGridCell + 0.5;
      // Strict comparisons skip any line lying on a grid edge or beyond it.
      if (x > kGrid.x && x < kGrid.right()) {
        cairo_move_to(cr, x, kGrid.y);
        cairo_line_to(cr, x, kGrid.bottom());
      }
      if (y > kGrid.y && y < kGrid.bottom()) {
        cairo_move_to(cr, kGrid.x, y);
        cairo_line_to(cr, kGrid.right(), y);
      }
    }
    cairo_stroke(cr);
  }
}

// L-shaped marks in the corners of the grid, as faint as its major lines.
void paintGridCorners(cairo_t* cr) {
  constexpr double kArm = 10;
  // The marks sit 2 units inside the grid.
  const Box g = kGrid.inset(2);
  cairo_set_line_width(cr, 1);
  art::setSource(cr, palette::kAccentCyan, 0.3);
  for (const double x : {g.x, g.right()})
    for (const double y : {g.y, g.bottom()}) {
      // Each arm points inward: a mark at the left edge gets dx of +10, and one at the right edge
      // gets -10.
      const double dx = x == g.x ? kArm : -kArm, dy = y == g.y ? kArm : -kArm;
      // Each corner is one open path: the horizontal arm in to the corner, then the vertical arm
      // out. All four are stroked together.
      cairo_move_to(cr, x + dx + 0.5, y + 0.5);
      cairo_line_to(cr, x + 0.5, y + 0.5);
      cairo_line_to(cr, x + 0.5, y + dy + 0.5);
    }
  cairo_stroke(cr);
}

// Raised caps above and feet below the side pieces, slanting towards the map.
void paintCapsAndFeet(cairo_t* cr) {
  const double side = menu::kMapLeft.width;
  const double right = menu::kMapRight.x;
  const double capTop = menu::kMapLeft.y, footTop = kMapBottomRail.y + 2;
  // The feet start 2 below the bottom rail's top and end 2 above the side piece's bottom.
  const double footHeight = menu::kMapLeft.bottom() - 2 - footTop;
  // Caps are 14 tall. Only the corner facing the map is cut, so the left cap loses its top right
  // corner.
  art::paintPlate(cr, {kMapLeftBar.x, capTop, side, 14}, {.topRight = 7}, kFrameMetal, 401);
  art::paintPlate(cr, {right, capTop, side, 14}, {.topLeft = 7}, kFrameMetal, 402);
  art::paintPlate(cr, {kMapLeftBar.x, footTop, side, footHeight}, {.bottomRight = 8}, kFrameMetal, 403);
  art::paintPlate(cr, {right, footTop, side, footHeight}, {.bottomLeft = 8}, kFrameMetal, 404);
}

void paintMapMetal(cairo_t* cr) {
  paintGrid(cr);
  paintGridCorners(cr);
  paintCapsAndFeet(cr);
  // Seeds 405 to 408 follow the cap and foot seeds 401 to 404.
  std::uint32_t seed = 405;
  for (const Box& plate : {kMapLeftBar, kMapRightBar, kMapTopRail, kMapBottomRail})
    art::paintPlate(cr, plate, {}, kFrameMetal, seed++);
  // Fleet lamps on the caps.
  const double lampY = menu::kMapLeft.y + 5;
  // Own fleet lamp 12 in from the left edge and enemy lamp 12 in from the right edge, 5 below the
  // caps' top.
  art::lamp(cr, kMapLeftBar.x + 12, lampY, 2, art::menu_palette::kOwnFleet);
  art::lamp(cr, kMapRightBar.right() - 12, lampY, 2, art::menu_palette::kEnemyFleet);
}

void paintMapLabels(cairo_t* cr) {
  art::setSource(cr, palette::kAccentAmber);
  art::drawText(cr, kRailLabel, kMapTopRail.x + kMapTopRail.w / 2, kMapTopRail.y + 12, "DEPLOYMENT GRID",
                art::Align::Centre);
  const double middle = kGrid.y + kGrid.h / 2;
  // sidewaysTextPath only builds a path. Each label is filled in its fleet's colour, and the two
  // labels use opposite directions.
  art::sidewaysTextPath(cr, kSideLabel, kMapLeftBar.x + kMapLeftBar.w / 2, middle, "YOUR FLEET", -1);
  art::setSource(cr, art::menu_palette::kOwnFleet);
  cairo_fill(cr);
  art::sidewaysTextPath(cr, kSideLabel, kMapRightBar.x + kMapRightBar.w / 2, middle, "ENEMY FLEET", +1);
  art::setSource(cr, art::menu_palette::kEnemyFleet);
  cairo_fill(cr);
}

}  // namespace

// Each Section is the metal, lights and labels steps in that order; the map has nothing to paint
// in its lights step.
const Section kInfoFrame{paintInfoMetal, paintInfoLights, paintInfoLabels};
const Section kMapFrame{paintMapMetal, [](cairo_t*) {}, paintMapLabels};

}  // namespace vx::assetgen::console
