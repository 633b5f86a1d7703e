#include "hud/shield_arcs.h"

#include <array>
#include <limits>
#include <span>

#include "ships/power.h"
#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/trig256.h"

namespace vx {

namespace {

// Pen for a shield by the share of it left: green when full, through yellow
// and red to a thin grey line when almost gone.
struct ShieldPen {
  double atMostPercent;
  TColor colour;
  std::array<int, 3> widthByZoom;  // at zoom 1, 2, 4
};

// The last row a shield's percentage fits decides.
constexpr std::array<ShieldPen, 10> kShieldPens = {{
    {std::numeric_limits<double>::infinity(), rgbColor(1, 197, 26), {4, 2, 1}},
    {90, rgbColor(94, 197, 1), {3, 2, 1}},
    {80, rgbColor(134, 198, 0), {3, 2, 1}},
    {70, rgbColor(205, 216, 1), {3, 2, 1}},
    {60, rgbColor(214, 187, 3), {3, 2, 1}},
    {50, rgbColor(214, 146, 3), {3, 2, 1}},
    {40, rgbColor(213, 87, 4), {3, 2, 1}},
    {30, rgbColor(213, 46, 3), {3, 2, 1}},
    {20, rgbColor(255, 0, 0), {2, 1, 1}},
    {10, rgbColor(128, 128, 128), {1, 1, 1}},
}};

const ShieldPen& penFor(double percent) {
  const ShieldPen* pen = &kShieldPens.front();
  for (const ShieldPen& row : kShieldPens)
    if (percent <= row.atMostPercent) pen = &row;
  return *pen;
}

int zoomColumn(int zoom) { return zoom == 1 ? 0 : zoom == 2 ? 1 : 2; }

// An arc runs counter-clockwise on screen from `start` to `end`, both
// relative to the heading; the bow arc wraps round the heading in two pieces.
struct ArcSpan {
  int start, end;
};
constexpr std::array<ArcSpan, 2> kBowArcs = {{{0, -29}, {29, 0}}};
constexpr std::array<ArcSpan, 1> kStarboardArc = {{{93, 35}}};
constexpr std::array<ArcSpan, 1> kPortArc = {{{-35, -93}}};
constexpr std::array<ArcSpan, 1> kSternArc = {{{-99, 99}}};
// By shield 1..4: bow, starboard, port, stern.
constexpr std::array<std::span<const ArcSpan>, 4> kShieldArcs = {kBowArcs, kStarboardArc, kPortArc, kSternArc};

constexpr int kRadialLength = 100;
constexpr int kFullyVisible = 250;
constexpr int kFalchionShowsShields = 100;  // its shields show through all but the deepest cloak
constexpr int kNoArcsHudMode = 3;

bool showsShields(const Tlod& ship) {
  return ship.opacity > kFullyVisible || (ship.opacity > kFalchionShowsShields && ship.className == special::kFalchion);
}

Point radialEnd(const Tlod& ship, int angle) {
  return {roundToInt(ship.x + roundToInt(kRadialLength * Cos256(ship.heading + angle))),
          roundToInt(ship.y + roundToInt(kRadialLength * Sin256(ship.heading + angle)))};
}

void drawShieldArc(Canvas& canvas, const Tlod& ship, int shield) {
  const int left = roundToInt(ship.x - ship.radius), top = roundToInt(ship.y - ship.radius);
  const int right = roundToInt(ship.x + ship.radius), bottom = roundToInt(ship.y + ship.radius);
  for (const ArcSpan& span : kShieldArcs[std::size_t(shield - 1)]) {
    const Point start = radialEnd(ship, span.start), end = radialEnd(ship, span.end);
    canvas.arc(left, top, right, bottom, start.x, start.y, end.x, end.y);
  }
}

void drawShieldArcs(TForm1& form, const Tlod& ship) {
  Canvas& canvas = form.Draw.canvas();
  const bool arcsShown = form.HudMode < kNoArcsHudMode && showsShields(ship);
  for (int i = 1; i <= 4; ++i) {
    if (ship.shieldPct[i] <= 0) continue;  // the ship has no such shield
    const ShieldPen& pen = penFor(ship.shield[i] / ship.shieldPct[i]);
    canvas.pen.color = pen.colour;
    canvas.pen.width = pen.widthByZoom[std::size_t(zoomColumn(form.ZoomLevel))];
    if (arcsShown && ship.shield[i] > 0) drawShieldArc(canvas, ship, i);
  }
  canvas.pen.width = 1;
  canvas.release();
}

}  // namespace

void shieldArcStep(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  if (form.Draw.drawingEnabled()) drawShieldArcs(form, ship);
  regenerateShieldsAndEnergy(ship, form.Paused);
}

}  // namespace vx
