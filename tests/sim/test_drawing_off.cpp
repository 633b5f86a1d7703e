// The display with drawing off: every way of drawing on the back surface
// returns at once, while the surface keeps its size and can be drawn on again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/image_list.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

// Compares every pixel over stride × height, so any padding beyond the visible width is checked as
// well.
bool untouched(const Bitmap& surface, Rgb565 colour) {
  return std::all_of(surface.data(), surface.data() + std::size_t(surface.stride()) * surface.height(),
                     [colour](Rgb565 p) { return p == colour; });
}

TEST(DrawingOff, EveryDrawingCallLeavesTheSurfaceAlone) {
  testing::HeadlessGame game;
  Display& display = game.form.Draw;
  display.setMode(64, 48);
  // Differs from the white every drawing uses, so any touched pixel shows.
  constexpr Rgb565 kBackground = 0x1234;
  PictureItem sprite;
  sprite.picture = Bitmap(8, 8, 0xFFFF);
  // Opaque, so the whole 8 × 8 white square lands on the surface.
  sprite.transparent = false;
  const std::array<Point, 3> triangle = {{{5, 5}, {40, 8}, {20, 30}}};

  struct Drawing {
    std::string name;
    std::function<void()> draw;
  };
  Canvas& canvas = display.canvas();
  Bitmap& surface = display.surface();
  const Drawing drawings[] = {
      {"fill", [&] { display.fill(colors::white); }},
      {"text", [&] { canvas.textOut(2, 2, "Hold fire"); }},
      {"thin line", [&] { canvas.pen = {colors::white, 1}; canvas.line(0, 0, 60, 40); }},
      {"thick line", [&] { canvas.pen = {colors::white, 3}; canvas.line(0, 40, 60, 0); }},
      {"rectangle", [&] { canvas.rectangle(4, 4, 30, 30); }},
      {"brush fill", [&] { canvas.fillRect({0, 0, 20, 20}); }},
      {"ellipse", [&] { canvas.ellipse(10, 10, 50, 40); }},
      {"thick arc", [&] { canvas.pen = {colors::white, 4}; canvas.arc(10, 4, 50, 44, 50, 24, 10, 24); }},
      {"pie", [&] { canvas.pie(10, 10, 50, 40, 50, 25, 10, 25); }},
      {"polygon", [&] { canvas.polygon(triangle); }},
      {"pixel", [&] { canvas.setPixel(3, 3, colors::white); }},
      {"picture", [&] { sprite.draw(surface, 10, 10, 0); }},
      {"stretched picture", [&] { sprite.drawAlpha(surface, {0, 0, 40, 40}, 0, 128); }},
      {"turned picture", [&] { sprite.drawRotate(surface, 30, 20, 16, 16, 0, 40); }},
  };
  // A solid white brush makes the filled shapes change pixels too.
  canvas.brush = {colors::white, BrushStyle::Solid};
  for (const Drawing& drawing : drawings) {
    // Each drawing first runs with drawing on and must change the surface, so the drawing-off
    // check cannot pass for a call that never draws anything.
    display.setDrawingEnabled(true);
    surface.fill(kBackground);
    drawing.draw();
    // release is called before the surface is read, in both passes.
    canvas.release();
    EXPECT_FALSE(untouched(surface, kBackground)) << drawing.name << " draws nothing even when drawing is on";

    display.setDrawingEnabled(false);
    surface.fill(kBackground);
    drawing.draw();
    canvas.release();
    EXPECT_TRUE(untouched(surface, kBackground)) << drawing.name << " drew with drawing off";
    // Turning drawing off does not make canDraw false.
    EXPECT_TRUE(display.canDraw());
  }
}

}  // namespace
}  // namespace vx
