// The setup map's clicks in each mode, and the targets a battle starts with.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontend/battle_start.h"
#include "frontend/fleet_rules.h"
#include "setup_map_fixture.h"

namespace vx {
namespace {

// Gathers the first three player ships' setup targets for comparing in one expression.
std::array<byte, 3> targetsOfThree(const TForm1& form) {
  return {form.SideOneTarget[1], form.SideOneTarget[2], form.SideOneTarget[3]};
}

// Each click in add mode adds the selected class 42 to the side under the pointer. A click beside
// the setup area adds nothing.
TEST(SetupMap, AddModeClicksAddToTheSideUnderThePointer) {
  testing::SetupMap map;
  map.form.SelectedShip = 42;
  map.clickSide(1);
  map.clickSide(2);
  map.clickAt(560, 400);  // beside the setup area
  EXPECT_EQ(map.form.SideCount[1], 1);
  EXPECT_EQ(map.form.SideCount[2], 1);
  EXPECT_EQ(map.form.SideTwoClass[1], 42);
}

// Clicking a player ship picks it and clears its target. A following enemy click assigns that
// enemy and drops the pick. Changing the mode also drops the pick.
TEST(SetupMap, TargetModePicksAPlayerShipThenItsEnemy) {
  testing::SetupMap map;
  map.fleets({0, 1}, {29, 30, 31});
  map.form.SideOneTarget[2] = 1;
  map.form.SetupMode = 2;

  map.clickOn({1, 2});
  EXPECT_EQ(map.form.TargetingShip, 2);
  EXPECT_EQ(map.form.SideOneTarget[2], 0) << "picking a ship clears its target";
  map.clickOn({2, 3});
  EXPECT_EQ(map.form.SideOneTarget[2], 3);
  EXPECT_EQ(map.form.TargetingShip, 0);

  map.clickOn({2, 1});
  EXPECT_EQ(map.form.SideOneTarget[2], 3) << "an enemy click without a picked ship changes nothing";
  map.clickOn({1, 1});
  map.form.SetupMode = 1;
  map.clickAt(700, 700);
  EXPECT_EQ(map.form.TargetingShip, 0) << "leaving target mode drops the pick";
}

// Removing enemy 1 moves class 30 to enemy slot 1. Removing player ship 2 leaves one ship on each
// side.
TEST(SetupMap, RemoveModeRemovesTheClickedShip) {
  testing::SetupMap map;
  map.fleets({0, 1}, {29, 30});
  map.form.SetupMode = 3;
  map.clickOn({2, 1});
  map.clickOn({1, 2});
  EXPECT_EQ(map.form.SideCount[1], 1);
  EXPECT_EQ(map.form.SideTwoClass[1], 30);
  EXPECT_EQ(map.form.FleetTotal, 2);
}

// With two enemies each click rotates the targets of all player ships and plays "Confirm". Without
// enemies the target stays 0.
TEST(SetupMap, AutotargetRotatesWithEachClick) {
  testing::SetupMap map;
  map.fleets({0, 1, 2}, {29, 30});
  map.form.SetupMode = 4;
  map.clickSide(2);
  EXPECT_EQ(targetsOfThree(map.form), (std::array<byte, 3>{2, 1, 2}));
  map.clickSide(1);
  EXPECT_EQ(targetsOfThree(map.form), (std::array<byte, 3>{1, 2, 1}));
  map.clickSide(1);
  EXPECT_EQ(targetsOfThree(map.form), (std::array<byte, 3>{2, 1, 2}));
  EXPECT_EQ(testing::timesPlayed(map.form, "Confirm"), 3);

  map.fleets({0}, {});
  map.clickSide(1);
  EXPECT_EQ(map.form.SideOneTarget[1], 0) << "nothing to aim at without enemy ships";
}

// Battle targets are ship numbers, and enemies follow the two player ships, so enemy 1 is ship 3
// and enemy 2 is ship 4. A missing target or one naming no enemy makes every ship reassigned.
// Starting a battle turns on Timer and turns off menutimer.
TEST(SetupMap, BattleStartGivesMissingAndStaleTargetsFirst) {
  struct Case {
    std::array<byte, 2> targets;
    std::array<byte, 2> battleTargets;  // ship numbers
  };
  const Case cases[] = {
      {{2, 0}, {4, 3}},  // one untargeted: all assigned as autotarget does
      {{2, 3}, {4, 3}},  // 3 names no enemy ship any more
      {{2, 2}, {4, 4}},  // complete and valid: kept
  };
  for (const Case& c : cases) {
    testing::SetupMap map;
    map.fleets({0, 1}, {29, 30});
    map.form.SideOneTarget[1] = c.targets[0];
    map.form.SideOneTarget[2] = c.targets[1];
    startBattle(map.form);
    EXPECT_EQ(map.form.Ships[1].target, c.battleTargets[0]);
    EXPECT_EQ(map.form.Ships[2].target, c.battleTargets[1]);
    EXPECT_TRUE(map.form.Timer.enabled);
    EXPECT_FALSE(map.form.menutimer.enabled);
  }
}

}  // namespace
}  // namespace vx
