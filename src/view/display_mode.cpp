/*
 * Sets the display mode and lays out the screen for it. fullscreen stores the size, derives the
 * menu metrics when the front end calls it, and centres the view above the bottom panel picture.
 * During a battle it also shifts everything but ship 1, so the picture stays centred on that ship.
 */
#include "view/display_mode.h"

#include "state/projectiles.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kPanelPicture = 38;

struct PanelSize {
  int width = 0, height = 0;
};

PanelSize panelPictureSize(const TForm1& form) {
  // With too few panel pictures, the panel counts as 0 x 0 and the view centres on the whole
  // screen.
  if (form.ImageListPanel.count() <= kPanelPicture) return {};
  const auto& picture = form.ImageListPanel[kPanelPicture].picture;
  return {picture.width(), picture.height()};
}

void setMenuMetrics(TForm1& form, int width) {
  // The 800-wide menu shrinks everything but the tab width by 800 / 1024.
  const double scale = width == 800 ? 0.78125 : 1.0;
  // The tab width follows the screen width itself: 102 at 1024 (102.4 rounded) and 80 at 800.
  form.TabWidth = roundToInt(width / 10.0);
  form.TabTop = roundToInt(5 * scale);
  form.StripTop = roundToInt(200 * scale);
  form.PreviewWidth = roundToInt(70 * scale);
  form.PreviewHeight = roundToInt(50 * scale);
  form.StripArrowWidth = roundToInt(20 * scale);
}

// Keeps the battle centred on ship 1 when the screen size changes under it.
void shiftBattle(TForm1& form, int width) {
  // 112 and 84 are half the width and height differences between 1024 x 768 and 800 x 600; a
  // switch to 800 moves things by -112, -84.
  const int dx = width == 1024 ? 112 : -112;
  const int dy = width == 1024 ? 84 : -84;
  for (int n = 1; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    moveProjectilesInFlight(ship, dx, dy);
    if (n == 1) continue;
    ship.x += dx;
    ship.y += dy;
  }
}

}  // namespace

void fullscreen(TForm1& form, int width, int height, int first) {
  form.ScreenWidth = width;
  form.ScreenHeight = height;
  form.Draw.setMode(width, height);
  if (first == 1) setMenuMetrics(form, width);
  const PanelSize panel = panelPictureSize(form);
  form.CentreX = width / 2;
  form.CentreY = height / 2 - panel.height / 2;
  if (first == 0) shiftBattle(form, width);
  form.PanelLeft = form.CentreX - panel.width / 2;
  form.PanelTop = form.ScreenHeight - panel.height;
}

}  // namespace vx
