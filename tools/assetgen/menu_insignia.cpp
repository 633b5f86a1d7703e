// Rank insignia: shoulder boards with cut-metal diamonds for the six lower
// ranks and with stars over a wreath for the five flag ranks.
#include <array>
#include <cmath>
#include <numbers>

#include "art/menu_metalwork.h"
#include "art/menu_palette.h"
#include "art/menu_plate.h"
#include "assetgen/menu_parts.h"

namespace vx::assetgen {

namespace {

using art::Box;
using art::Point2;
namespace metals = art::metals;

// One shoulder board: how many diamonds it carries and whether it is senior.
struct LowerRank {
  int diamonds;
  bool senior;  // gold diamonds and a gold edge instead of silver
};
// Ensign, lieutenant junior grade, lieutenant, lieutenant commander, commander, captain.
constexpr std::array<LowerRank, menu::kLowerRankCount> kLowerRanks = {{
    {1, false}, {2, false}, {3, false}, {2, true}, {3, true}, {4, true},
}};

// A flag board: the star count and whether it has the larger wreath.
struct FlagRank {
  int stars;
  bool fullWreath;
};
// Commodore, rear admiral, vice admiral, admiral, fleet admiral.
constexpr std::array<FlagRank, menu::kUpperRankCount> kFlagRanks = {{
    {1, false}, {2, false}, {3, false}, {4, false}, {5, true},
}};

constexpr art::PlateLook kBoard{.top = art::menu_palette::kNavyTop, .bottom = art::menu_palette::kNavyBottom,
                                .outline = art::menu_palette::kOutline};
// The board is 2 narrower than the picture and sits at x 1, leaving one unit on each side.
constexpr double kBoardWidth = menu::kInsigniaWidth - 2;
constexpr double kDiamondPitch = 12.5;

// Strokes the board's cut-corner outline 2.5 inside it, in a gold halfway between the dark and
// light shades.
void goldEdge(cairo_t* cr, Box board, art::CornerCuts cuts) {
  art::cutCornerPath(cr, board.inset(2.5), cuts);
  art::setSource(cr, metals::kGold.dark.mixed(metals::kGold.light, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A diamond 9 wide and 14 tall, faceted around its centre.
void paintDiamond(cairo_t* cr, Point2 centre, const art::Metal& metal) {
  constexpr double kHalfWidth = 4.5, kHalfHeight = 7;
  const std::array<Point2, 4> outline = {{{centre.x, centre.y - kHalfHeight},
                                          {centre.x + kHalfWidth, centre.y},
                                          {centre.x, centre.y + kHalfHeight},
                                          {centre.x - kHalfWidth, centre.y}}};
  art::paintFaceted(cr, centre, outline, metal);
}

void paintLowerRank(cairo_t* cr, double top, const LowerRank& rank) {
  // Each board sits 2 units inside its slot at the top and bottom, and every lower board uses the
  // same seed, 601.
  const Box board{1, top + 2, kBoardWidth, menu::kLowerRankHeight - 4.0};
  const art::CornerCuts cuts{.topLeft = 7, .bottomLeft = 7};
  art::paintPlate(cr, board, cuts, kBoard, 601);
  if (rank.senior) goldEdge(cr, board, cuts);
  const double cy = board.y + board.h / 2;
  // Centres the row 1.5 right of the board's middle. With 3 diamonds, first is middle+1.5-12.5, so
  // they fall at -11, +1.5 and +14.
  const double first = board.x + board.w / 2 + 1.5 - (rank.diamonds - 1) * kDiamondPitch / 2;
  for (int i = 0; i < rank.diamonds; ++i)
    paintDiamond(cr, {first + i * kDiamondPitch, cy}, rank.senior ? metals::kGold : metals::kSilver);
}

// A laurel branch: leaves along an arc from the bottom centre towards one
// side (direction -1 left, +1 right), sweeping `sweep` radians.
void paintBranch(cairo_t* cr, Point2 base, double radius, double sweep, int leaves, int direction) {
  for (int i = 0; i < leaves; ++i) {
    // At angle pi/2 the point sits at the bottom of a circle centred radius above base, that is,
    // at base. Leaves step outward from 0.25 rad by sweep/leaves each, so the last leaf stops one
    // step short of the full sweep; with 6 leaves and sweep 1.25 it lands at about 1.29 rad.
    const double angle = std::numbers::pi / 2 + direction * (0.25 + sweep * i / leaves);
    const Point2 at{base.x + radius * std::cos(angle), base.y - radius + radius * std::sin(angle)};
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Tilts each leaf 0.35 pi further in the branch's direction. The two curves draw a lens 6 long
    // around the leaf's point.
    cairo_rotate(cr, angle + direction * std::numbers::pi * 0.35);
    cairo_move_to(cr, -3, 0);
    cairo_curve_to(cr, -1, -1.8, 1, -1.8, 3, 0);
    cairo_curve_to(cr, 1, 1.8, -1, 1.8, -3, 0);
    cairo_restore(cr);
    // Odd and even leaves alternate between 30% and 70% of the way from dark to light gold.
    art::setSource(cr, metals::kGold.dark.mixed(metals::kGold.light, 0.3 + 0.4 * (i % 2)));
    cairo_fill(cr);
  }
}

void paintStars(cairo_t* cr, const FlagRank& rank, Box board) {
  // A single star is widest at 8. Five stars shrink to 5.5 and close up to a pitch of 10.5 so they
  // fit the board; the inner radius is 0.42 of the outer.
  const double outer = rank.stars == 1 ? 8 : rank.stars == 5 ? 5.5 : 6;
  const double pitch = rank.stars == 5 ? 10.5 : 12.5;
  for (int i = 0; i < rank.stars; ++i) {
    // Stars are centred on the board's middle; with 2 stars the offsets are -0.5 and +0.5 pitch.
    // All stars sit 11 below the board's top.
    const Point2 centre{board.x + board.w / 2 + (i - (rank.stars - 1) / 2.0) * pitch, board.y + 11};
    art::paintFaceted(cr, centre, art::starOutline(centre, 5, outer, outer * 0.42), metals::kGold);
  }
}

void paintFlagRank(cairo_t* cr, double top, const FlagRank& rank) {
  const Box board{1, top + 1, kBoardWidth, menu::kUpperRankHeight - 2.0};
  const art::CornerCuts cuts = art::CornerCuts::all(5);
  art::paintPlate(cr, board, cuts, kBoard, 603);
  goldEdge(cr, board, cuts);
  // Both branches grow from 4 above the board's bottom, on a circle of radius 22.
  const Point2 base{board.x + board.w / 2, board.bottom() - 4};
  const double sweep = rank.fullWreath ? 1.25 : 0.9;
  const int leaves = rank.fullWreath ? 6 : 4;
  for (const int direction : {-1, 1}) paintBranch(cr, base, 22, sweep, leaves, direction);
  paintStars(cr, rank, board);
}

// Stacks the N rank patterns top to bottom, each patternHeight tall, and paints rank i starting at
// patternHeight times i.
template <typename Rank, std::size_t N>
art::ArtImage paintSheet(const std::array<Rank, N>& ranks, int patternHeight,
                         void (*paintRank)(cairo_t*, double, const Rank&)) {
  art::ArtImage sheet(menu::kInsigniaWidth, patternHeight * int(N));
  for (std::size_t i = 0; i < N; ++i) paintRank(sheet.cr(), double(patternHeight) * double(i), ranks[i]);
  return sheet;
}

}  // namespace

art::ArtImage paintLowerRanks() { return paintSheet(kLowerRanks, menu::kLowerRankHeight, paintLowerRank); }
art::ArtImage paintUpperRanks() { return paintSheet(kFlagRanks, menu::kUpperRankHeight, paintFlagRank); }

}  // namespace vx::assetgen
