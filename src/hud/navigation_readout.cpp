// The helm: heading and speed in their readout boxes, and the helm keys that
// acted this tick lit round the compass rose.
#include <algorithm>
#include <string>

#include "hud/hud_colours.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

constexpr int kHeadingDx = 52, kHeadingDy = 48;
constexpr int kSpeedDx = 40, kSpeedDy = -71;
constexpr int kArrowNear = 26, kArrowFar = 36, kArrowHalf = 4;  // the rose's arrowheads
constexpr int kRing = 20;                                       // inside the rose's bezel

// The key flashes light the arrowhead the key steers by; the high energy
// turns light a quarter of the rose.
void flashHelmKeys(const HelmFlashes& flashes, Canvas& canvas, int x, int y) {
  canvas.pen = {kPurple, 1};
  canvas.brush = {kPurple, BrushStyle::Solid};
  if (flashes.turnLeft) canvas.rectangle(x - kArrowFar, y - kArrowHalf, x - kArrowNear, y + kArrowHalf);
  if (flashes.turnRight) canvas.rectangle(x + kArrowNear, y - kArrowHalf, x + kArrowFar, y + kArrowHalf);
  if (flashes.speedUp) canvas.rectangle(x - kArrowHalf, y - kArrowFar, x + kArrowHalf, y - kArrowNear);
  if (flashes.slowDown) canvas.rectangle(x - kArrowHalf, y + kArrowNear, x + kArrowHalf, y + kArrowFar);
  if (flashes.hardTurnLeft)
    canvas.pie(x - kRing, y - kRing, x + kRing, y + kRing, x - kRing, y - kRing, x - kRing, y + kRing);
  if (flashes.hardTurnRight)
    canvas.pie(x - kRing, y - kRing, x + kRing, y + kRing, x + kRing, y + kRing, x + kRing, y - kRing);
}

void drawHelm(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  Canvas& canvas = form.Draw.canvas();
  const int x = form.PanelLeft + form.PanelLayout[7], y = form.PanelTop + form.PanelLayout[8];
  setFont(canvas, "default", 8);
  writeOver(canvas, x + kHeadingDx, y + kHeadingDy, std::to_string(ship1.heading), kLightBlue);
  const int engines = std::max<int>(ship1.engineState, kIntact);
  const std::string speed =
      ship1.warping ? "WARP" : std::to_string(roundToInt(ship1.speed / engines * form.ZoomLevel));
  writeOver(canvas, x + kSpeedDx, y + kSpeedDy, speed, kLightBlue);
  flashHelmKeys(form.Flashes, canvas, x, y);
}

}  // namespace

void drawNavigation(TForm1& form) {
  if (form.HudMode == 3 || form.Ships[1].hull <= 0) return;
  if (form.Draw.drawingEnabled()) drawHelm(form);
  form.Flashes = {};  // a key's flash lasts the tick it acted in
}

}  // namespace vx::hud
