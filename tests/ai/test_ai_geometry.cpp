/*
 * Checks the byte-heading arithmetic the captains share. turnTowards and turnAway move a ship's
 * heading by its turn rate according to the relative bearing r, and turnTowards also records the
 * change in hitAngle. steerToCourse brings a ship onto a fixed course.
 */
#include <gtest/gtest.h>

#include "ai/ai_geometry.h"
#include "ships/warp_course.h"

namespace vx {
namespace {

TEST(AiGeometry, TurnsHoldNearDeadAheadAndSwingTheHitMarker) {
  struct Case {
    double r;
    int towards, away;  // heading change from 100 with turn rate 4
  };
  // Per the table, turning towards holds still within 4 of dead ahead (r up to 4 or from 252) and
  // at exactly 128, while turning away holds still only at 0 and from 127 to 130.
  const Case cases[] = {{0, 0, 0},    {4, 0, -4},   {4.5, 4, -4}, {127, 4, 0},  {128, 0, 0},
                        {130, -4, 0}, {133, -4, 4}, {251, -4, 4}, {252, 0, 4}};
  for (const Case& c : cases) {
    Tlod ship;
    ship.turnRate = 4;
    ship.heading = 100;
    turnTowards(ship, c.r);
    EXPECT_EQ(ship.heading - 100, c.towards) << c.r;
    EXPECT_EQ(ship.hitAngle, c.towards) << c.r;
    ship.heading = 100;
    turnAway(ship, c.r);
    EXPECT_EQ(ship.heading - 100, c.away) << c.r;
  }
}

TEST(WarpCourse, PlainComparisonTurnsTheLongWayAndSnaps) {
  Tlod ship;
  ship.heading = 10;
  EXPECT_EQ(steerToCourse(ship, 250, 4), 4) << "up, through 128, not down through 0";
  int ticks = 1;
  while (ship.heading != 250) {
    steerToCourse(ship, 250, 4);
    ASSERT_LT(++ticks, 100);
  }
  // 10 up to 250 is 240 steps of 4, so with the first call counted the loop takes exactly 60
  // ticks.
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(steerToCourse(ship, 250, 4), 0);
  ship.heading = 2;
  steerToCourse(ship, 0, 4);
  EXPECT_EQ(ship.heading, 0) << "snaps rather than wrapping past 0";
}

}  // namespace
}  // namespace vx
