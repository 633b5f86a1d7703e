// A pointer at the edge of the fight towards a target off in the distance,
// fading in with the distance, and how far it is.
#include <algorithm>
#include <cmath>
#include <string>

#include "hud/hud_colours.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "hud/player_target.h"
#include "state/bearing.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

// Indices into form.ImageListPanel; the target's side picks one.
constexpr int kEnemyPointer = 11, kAllyPointer = 36;  // ImageListPanel items
constexpr double kShownBeyond = 300;   // closer targets need no pointer
constexpr double kFadeStart = 250;     // opacity grows with the distance past this
constexpr double kPointerOut = 200, kDistanceOut = 160;
constexpr int kVisibleOpacity = 50;
constexpr int kMetresPerPixel = 4;

// Bearings are in 256ths of a turn: bearing 64 is a quarter turn, so length 200 gives (from.x,
// from.y + 200) after rounding.
Point along(const Tlod& from, double bearing, double length) {
  const double radians = bearing * 2 * std::acos(-1.0) / 256;
  return {roundToInt(from.x + length * std::cos(radians)), roundToInt(from.y + length * std::sin(radians))};
}

}  // namespace

void drawTargetPointer(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  const Tlod* found = livingTarget(form);
  if (form.HudMode >= 3 || !found || form.EnemyEscaped || form.PlayerEscaped) return;
  const Tlod& target = *found;
  const double d = std::hypot(target.x - ship1.x, target.y - ship1.y);
  // Within 300 units no pointer or distance is drawn.
  if (d <= kShownBeyond) return;
  const bool ally = target.side == 1;
  const bool visible = ally || target.opacity > kVisibleOpacity || target.sensorVisible == 1;
  const bool sensed = visible && ship1.sensorState == kIntact;
  // Allies always get a pointer; enemies need to be visible and ship 1's sensors fully intact.
  if (!ally && !sensed) return;
  // The bearing is taken from the screen centre, while the pointer is placed relative to ship 1.
  const double theta = bearingTo(form.CentreX, form.CentreY, target.x, target.y);
  Canvas& canvas = form.Draw.canvas();
  // Flushes canvas drawing before the picture is blitted straight onto the surface.
  canvas.release();
  const PictureItem& pointer = form.ImageListPanel[ally ? kAllyPointer : kEnemyPointer];
  const Point at = along(ship1, theta, kPointerOut);
  // Alpha grows with distance past 250 and is capped at 255: d = 301 gives 51, and d = 505 or more
  // gives 255.
  pointer.drawRotateAlpha(form.Draw.surface(), at.x, at.y, pointer.cellWidth() / 2, pointer.cellHeight() / 2, 0,
                          roundToInt(theta), std::min(255, roundToInt(d) - int(kFadeStart)));
  // An ally not sensed keeps its pointer but gets no distance label.
  if (!sensed) return;
  const std::string text =
      target.warping ? "WARP" : std::to_string(roundToInt(d * form.ZoomLevel * kMetresPerPixel)) + " m";
  const Point label = along(ship1, theta, kDistanceOut);
  setFont(canvas, "default", 8);
  writeOver(canvas, label.x - canvas.textWidth(text) / 2, label.y - canvas.textHeight(text) / 2, text, kWhite);
}

}  // namespace vx::hud
