/*
 * Checks the figures shown when a battle ends. prestigeShown decides whether and how a prestige
 * change is shown, and effectiveness scores ship 1's evasion, torpedoes, pulses and shields as
 * percentages. outcomeScreens draws the ending and leaveBattle hands the figures to the menu.
 * Ending builds a one-on-one battle with the enemy's strength set, draws the outcome on a black
 * screen and counts lit or coloured pixels in bands under the screen centre.
 */
#include <gtest/gtest.h>

#include "shell/battle_figures.h"
#include "shell/mission_outcome.h"
#include "support/battle_fixture.h"
#include "support/pixels.h"

namespace vx {
namespace {

// Green marks a completed mission and red a failed one.
constexpr TColor kWon = rgbColor(0, 128, 0), kLost = rgbColor(255, 0, 0);

TEST(BattleFigures, PrestigeLinesShowAQuarterWithTheirDigitShift) {
  struct Case {
    int value;
    bool shown;
    int quarter, shift;
  };
  // Values from -3 to 3 are not shown. Others show a quarter truncated toward zero, so 10 gives 2
  // and -10 gives -2, together with the digit shift listed for each case.
  for (const Case c : {Case{3, false, 0, 0}, Case{-3, false, 0, 0}, Case{4, true, 1, 0}, Case{10, true, 2, 0},
                       Case{-10, true, -2, 0}, Case{40, true, 10, 5}, Case{4000, true, 1000, 15},
                       Case{2000000000, true, 500000000, 30}}) {
    const auto shown = prestigeShown(c.value);
    ASSERT_EQ(shown.has_value(), c.shown) << c.value;
    if (!shown) continue;
    EXPECT_EQ(shown->value, c.quarter) << c.value;
    EXPECT_EQ(shown->digitShift, c.shift) << c.value;
  }
}

TEST(BattleFigures, EffectivenessIsUndefinedWithoutAttemptsAndFullWhileTheArmourHolds) {
  Tlod ship1;
  ship1.armourPct = 10;
  ship1.armour = 980;  // exactly 98 %: the shields are scored
  Effectiveness e = effectiveness(ship1);
  // With no attacks, torpedoes, pulses or shield figures, every score is empty.
  EXPECT_FALSE(e.evasive || e.torpedo || e.pulse || e.shield);
  // At 981 the armour counts as having held.
  ship1.armour = 981;
  ship1.attacksOnPlayer = 8, ship1.hitsOnPlayer = 3;         // 37.5 % hit: 38
  ship1.torpedoesFiredByPlayer = 8, ship1.torpedoHitsByPlayer = 1;  // 12.5: 12
  ship1.pulseShotsByPlayer = 3, ship1.pulseHitsByPlayer = 2;
  e = effectiveness(ship1);
  // Evasive is 100 minus the rounded hit share, 100 - 38 = 62; pulse is 2 of 3, 66.7, shown as 67.
  EXPECT_EQ(e.evasive, 62);
  EXPECT_EQ(e.torpedo, 12);
  EXPECT_EQ(e.pulse, 67);
  EXPECT_EQ(e.shield, 100) << "no shields at all, yet the armour held";
  // At half armour the shields are scored from the two totals: 400 at the start and 100 at the end
  // give 75.
  ship1.armour = 500;
  ship1.shieldsAtStart = 400, ship1.shieldsAtEnd = 100;
  EXPECT_EQ(effectiveness(ship1).shield, 75);
}

// One enemy of a chosen strength; the outcome drawn on a black screen.
struct Ending : testing::HeadlessBattle {
  // Ship 1 is class 3 and ship 2 class 42, whose strength is then overwritten.
  explicit Ending(int enemyStrength) : HeadlessBattle({3}, {42}) { form.Ships[2].strength = enemyStrength; }
  void draw() {
    form.Draw.fill(colors::black);
    outcomeScreens(form);
  }
  // A band 300 wide and 30 tall, centred across the screen, whose top is below pixels under
  // CentreY.
  Rect row(int below) const { return {form.ScreenWidth / 2 - 150, form.CentreY + below, form.ScreenWidth / 2 + 150, form.CentreY + below + 30}; }
};

TEST(MissionOutcome, DestroyingAStrengthTenEnemyGainsTwo) {
  Ending battle(10);
  TForm1& form = battle.form;
  form.Ships[2].hull = 0;
  form.SideTwoDestroyed = 1;
  battle.draw();
  EXPECT_EQ(form.Ships[1].missionCompleted, 1);
  // Strength 10 becomes a BattleAward of 10, and the gain line shows a quarter of it, truncated to
  // 2.
  EXPECT_EQ(form.BattleAward, 10);
  EXPECT_GT(testing::pixelsLike(form, battle.row(40), kWon), 0) << "MISSION COMPLETED";
  EXPECT_GT(testing::pixelsLike(form, battle.row(80), kWon), 0) << "prestige gained : 2";
  EXPECT_EQ(testing::litPixels(form, battle.row(120)), 0) << "nothing lost";
  EXPECT_GT(testing::pixelsLike(form, battle.row(160), kWon), 0) << "prestige total : 2";
}

TEST(MissionOutcome, AGainOfThreeShowsNoLines) {
  Ending battle(3);
  TForm1& form = battle.form;
  form.Ships[2].hull = 0;
  form.SideTwoDestroyed = 1;
  battle.draw();
  EXPECT_EQ(form.BattleAward, 3) << "a quarter rounds to 1 in the profile";
  // An award of 3 is inside the range prestigeShown does not show, so the whole area of the
  // prestige lines stays dark.
  EXPECT_EQ(testing::litPixels(form, {0, form.CentreY + 75, form.ScreenWidth, form.CentreY + 200}), 0);
}

TEST(MissionOutcome, AllEnemiesEscapedIsAFailureWithoutPrestigeLines) {
  Ending battle(10);
  TForm1& form = battle.form;
  // The enemy escaped and nothing was destroyed, so the mission fails and no prestige lines are
  // drawn.
  form.EnemyEscaped = 1;
  battle.draw();
  EXPECT_EQ(form.Ships[1].missionFailed, 1);
  EXPECT_EQ(form.Ships[1].missionCompleted, 0);
  EXPECT_GT(testing::pixelsLike(form, battle.row(40), kLost), 0) << "MISSION FAILED";
  EXPECT_EQ(testing::litPixels(form, {0, form.CentreY + 75, form.ScreenWidth, form.CentreY + 200}), 0);
}

TEST(MissionOutcome, LeavingHandsTheFiguresToTheMenu) {
  Ending battle(10);
  TForm1& form = battle.form;
  Tlod& ship1 = form.Ships[1];
  // One hit in four attacks gives 75 evasive. Armour at 99 times armourPct is above 98, so the
  // shield score is 100.
  ship1.attacksOnPlayer = 4, ship1.hitsOnPlayer = 1;
  ship1.armour = ship1.armourPct * 99;
  const int prestige = form.Prestige;
  form.Timer.enabled = true;
  leaveBattle(form);
  EXPECT_EQ(form.TextLines[1], "Evasive manoeuvres effectivity : ");
  EXPECT_EQ(form.TextLines[2], "75%");
  EXPECT_EQ(form.TextLines[4], "Torpedo fire effectivity : ");
  // No torpedoes were fired, so the value line is empty.
  EXPECT_EQ(form.TextLines[5], "");
  EXPECT_EQ(form.TextLines[10], "Shield useage effectivity : ");
  EXPECT_EQ(form.TextLines[11], "100%");
  EXPECT_EQ(form.TextLines[14], "Overall evasive manoeuvres effectivity : ");
  EXPECT_EQ(form.TextLines[23], "Overall shield useage effectivity : ");
  EXPECT_EQ(form.TextLineCount, 25);
  EXPECT_EQ(form.Prestige, prestige) << "no end flag, no prestige";
  EXPECT_FALSE(form.Timer.enabled);
  EXPECT_TRUE(form.menutimer.enabled);
}

}  // namespace
}  // namespace vx
