/*
 * Tests the battle status panel drawn by statusPanel on a headless battle, judged by counting
 * pixels of a colour inside screen rectangles. It covers the subsystem column at 1024 wide and its
 * absence at 800, and a cloaked enemy's scope dot and readouts with and without sensor contact. It
 * also covers the alert frame's hull threshold and its colour once the enemy side is destroyed,
 * and an ally's blinking row in the fleet list.
 */
#include <gtest/gtest.h>

#include "hud/hud_colours.h"
#include "hud/status_panel.h"
#include "support/battle_fixture.h"
#include "support/pixels.h"
#include "view/display_mode.h"

namespace vx {
namespace {

using testing::pixelsLike;

// Ship 1 against one enemy (its target), the panel drawn on a black screen.
struct PanelBattle : testing::HeadlessBattle {
  // Ship 3 is the enemy here, so making it ship 1's target puts its values in the panel.
  PanelBattle() : HeadlessBattle({3, 5}, {42}) { form.Ships[1].target = 3; }
  void draw() {
    form.Draw.fill(colors::black);
    statusPanel(form);
  }
  // A 4 by 4 box around the scope point dx, dy from the scope centre, which is at the panel origin
  // plus PanelLayout entries 1 and 2; the one-pixel margin allows for rounding.
  Rect scopeBox(int dx, int dy) const {
    const int x = form.PanelLeft + form.PanelLayout[1] + dx, y = form.PanelTop + form.PanelLayout[2] + dy;
    return {x - 1, y - 1, x + 3, y + 3};
  }
};

TEST(StatusPanel, TheNarrowScreenHasNoSubsystemColumn) {
  PanelBattle battle;
  TForm1& form = battle.form;
  battle.draw();
  EXPECT_GT(pixelsLike(form, {770, 0, 840, 14}, hud::kLightBlue), 0) << "SUBSYSTEM at 1024";
  EXPECT_GT(pixelsLike(form, {860, 0, 1000, 14}, hud::kOrange, 60), 0) << "the aimed subsystem at 1024";
  // At 800 wide the column is gone: nothing is lit where it would start, while HULL is still drawn
  // further left.
  fullscreen(form, 800, 600, 0);
  battle.draw();
  EXPECT_EQ(testing::litPixels(form, {750, 0, 800, 14}), 0);
  EXPECT_GT(pixelsLike(form, {650, 0, 700, 14}, hud::kLightBlue), 0) << "HULL still there";
}

TEST(StatusPanel, ACloakedEnemyIsOffTheScopeAndItsValuesHidden) {
  PanelBattle battle;
  TForm1& form = battle.form;
  Tlod& ship1 = form.Ships[1];
  Tlod& enemy = form.Ships[3];
  // Twenty radar divisions to the right, so its dot would fall in scopeBox(20, 0).
  enemy.x = ship1.x + 20 * form.RadarDivisor;
  enemy.y = ship1.y;
  enemy.opacity = 0;
  enemy.sensorVisible = 0;
  battle.draw();
  EXPECT_EQ(pixelsLike(form, battle.scopeBox(20, 0), hud::kRed), 0) << "no dot";
  // Fixed screen spots of the armour and hull readouts at 1024 wide.
  const Rect armourValue{585, 0, 645, 14}, hullValue{700, 0, 760, 14};
  EXPECT_EQ(testing::litPixels(form, armourValue) + testing::litPixels(form, hullValue), 0) << "no armour or hull";
  enemy.sensorVisible = 1;
  battle.draw();
  EXPECT_GT(pixelsLike(form, battle.scopeBox(20, 0), hud::kRed), 0) << "the sensors hold it";
  EXPECT_GT(testing::litPixels(form, armourValue), 0);
  EXPECT_GT(testing::litPixels(form, hullValue), 0);
}

TEST(StatusPanel, TheAlertFrameWarnsAtTenPercentHullAndTurnsGreenAtTheEnd) {
  PanelBattle battle;
  TForm1& form = battle.form;
  form.HudMode = 1;
  Tlod& ship1 = form.Ships[1];
  const Rect criticalOnly{form.ScreenWidth / 2 - 75, form.PanelTop - 13, form.ScreenWidth / 2 - 40, form.PanelTop};
  const Rect leftBar{0, 100, 5, 200};
  // hullPct is 1 % of the hull, so 10.5 times it is 10.5 %, just above the level where the
  // critical text appears.
  ship1.hull = ship1.hullPct * 10.5;
  battle.draw();
  EXPECT_EQ(pixelsLike(form, criticalOnly, hud::kRed), 0);
  // Above the threshold the frame is still dark red: over 400 pixels of the left bar within a
  // tolerance of 12.
  EXPECT_GT(pixelsLike(form, leftBar, hud::kDarkRed, 12), 400);
  ship1.hull = ship1.hullPct * 10;
  battle.draw();
  EXPECT_GT(pixelsLike(form, criticalOnly, hud::kRed), 0) << "CRITICAL SYSTEM FAILURE";
  // With side two destroyed the frame turns dark green and the critical text goes, though the hull
  // is still at 10 %.
  form.SideTwoDestroyed = 1;
  battle.draw();
  EXPECT_GT(pixelsLike(form, leftBar, hud::kDarkGreen, 12), 400);
  EXPECT_EQ(pixelsLike(form, criticalOnly, hud::kRed), 0);
}

TEST(StatusPanel, AnAllyInTroubleBlinksInTheFleetList) {
  PanelBattle battle;
  TForm1& form = battle.form;
  form.FleetListShown = 1;
  const Rect allyName{80, 60, 200, 74};  // ship 2 is the second row
  form.Ships[2].callAlertTimer = 41;      // 40 after this tick: round(2) is even
  battle.draw();
  EXPECT_GT(pixelsLike(form, allyName, hud::kWhite), 0);
  form.Ships[2].callAlertTimer = 61;      // 60: round(3) is odd
  battle.draw();
  EXPECT_EQ(pixelsLike(form, allyName, hud::kWhite), 0);
  EXPECT_GT(pixelsLike(form, allyName, hud::kLightBlue), 0);
  // One draw counted the timer down by one, from 61 to 60.
  EXPECT_EQ(form.Ships[2].callAlertTimer, 60);
}

}  // namespace
}  // namespace vx
