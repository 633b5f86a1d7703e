/*
 * Exercises the battle view on headless battles built from type codes. zmenmeritko rescales the
 * map about the screen centre, and vykreslihvezdy moves, wraps and draws the stars. odectinepritel
 * and prepoctiobjekty shift the other objects against ship 1, which stays fixed at the centre.
 * Each test changes only the fields its checks depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "state/rounding.h"
#include "support/battle_fixture.h"
#include "view/map_view.h"

namespace vx {
namespace {

// At zoom 4, ship 3 sits at a quarter of its distance from the centre, its picture is a quarter as
// wide, and the radar divisor drops from 64 to 16.
TEST(MapView, ZoomingOutAndBackReturnsEverythingWithinRounding) {
  testing::HeadlessBattle battle({3, 8}, {42, 44});
  TForm1& form = battle.form;
  form.Ships[3].speed = 3.5;
  const Tlod before = form.Ships[3];
  zmenmeritko(form, 4, 0);
  form.ZoomLevel = 4;
  EXPECT_NEAR(form.Ships[3].x, form.CentreX + (before.x - form.CentreX) / 4, 1e-9);
  EXPECT_EQ(form.Ships[3].imageWidth, form.ImageListShips[2].picture.width() / 4);
  EXPECT_EQ(form.RadarDivisor, 16);
  // Zooming back to 1 restores position and speed to within floating-point error. The radius is
  // only checked to within 2, because whole-number lengths lose their remainders on the way down.
  zmenmeritko(form, 1, 0);
  form.ZoomLevel = 1;
  const Tlod& after = form.Ships[3];
  EXPECT_NEAR(after.x, before.x, 1e-6);
  EXPECT_NEAR(after.y, before.y, 1e-6);
  EXPECT_NEAR(after.speed, 3.5, 1e-12);
  EXPECT_NEAR(after.radius, before.radius, 2) << "whole-number lengths may drift";
  EXPECT_EQ(form.RadarDivisor, 64);
}

TEST(MapView, StarsWrapAtTheScreenEdgesAndStreakAtSpeed) {
  testing::HeadlessBattle battle({3}, {42});
  TForm1& form = battle.form;
  // Star 1 just left of the screen wraps to ScreenWidth − 0.1. Star 2 exactly on the right edge is
  // left in place.
  form.StarCount = 3;
  form.StarNearX[1] = -0.1;
  form.StarNearX[2] = form.ScreenWidth;  // exactly on the edge stays
  form.StarNearX[3] = 500;
  for (int i = 1; i <= 3; ++i) form.StarNearY[i] = 300;
  form.Ships[1].speed = 0;
  vykreslihvezdy(form);
  EXPECT_NEAR(form.StarNearX[1], form.ScreenWidth - 0.1, 1e-9);
  EXPECT_EQ(form.StarNearX[2], form.ScreenWidth);

  const auto litAt = [&form](int x, int y) { return form.Draw.surface().at(x, y) != 0; };
  struct Case {
    double speed;
    bool dots;
  };
  // At speed 13 the pixel one up and one left of star 1 is lit, and at 13.5 it is not. This places
  // the change in how stars are drawn between these two speeds. Star 3 at x 500 lights (499, 300)
  // at both speeds.
  for (const Case c : {Case{13, true}, Case{13.5, false}}) {
    form.Draw.fill(colors::black);
    // Pausing keeps the star positions fixed, so the pixel checks use the coordinates set just
    // before the draw.
    form.Paused = 1;  // the stars stay put while we look
    form.Ships[1].speed = c.speed;
    form.StarNearX[3] = 500;
    vykreslihvezdy(form);
    EXPECT_EQ(litAt(499, 300), true) << "the third star is drawn either way, speed " << c.speed;
    EXPECT_EQ(litAt(roundToInt(form.StarNearX[1] - 1), 299), c.dots) << "speed " << c.speed;
  }
}

// Ship 1 flies at speed 4 along +x. After the stars and odectinepritel run, ViewShiftX is −4 and
// the stationary ship 2 has moved 4 to the left.
TEST(MapView, TheWorldMovesAgainstShipOne) {
  testing::HeadlessBattle battle({3}, {42});
  TForm1& form = battle.form;
  Tlod& ship1 = form.Ships[1];
  ship1.speed = 4;
  ship1.desiredHeading = 0;  // flying towards +x
  form.Ships[2].speed = 0;
  const double x2 = form.Ships[2].x;
  vykreslihvezdy(form);
  odectinepritel(form);
  EXPECT_NEAR(form.ViewShiftX, -4, 1e-9);
  EXPECT_NEAR(form.Ships[2].x, x2 - 4, 1e-9);
  EXPECT_EQ(ship1.x, form.CentreX) << "ship 1 never moves";

  // prepoctiobjekty then adds 7 to x, giving x2 − 4 + 7 = x2 + 3.
  prepoctiobjekty(form, 7, 7);
  EXPECT_NEAR(form.Ships[2].x, x2 + 3, 1e-9);
}

}  // namespace
}  // namespace vx
