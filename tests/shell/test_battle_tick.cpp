/*
 * Drives single battle ticks through TimerTimer on small headless battles and checks what a tick
 * does with destroyed ships, targets, the loading screen and a crippled ship 1. RunningBattle
 * clears Paused and QuoteShowing before ticking, so each tick does battle work instead of waiting
 * on the quote, and ends each tick's input with endTick.
 */
#include <gtest/gtest.h>

#include "shell/battle_tick.h"
#include "support/battle_fixture.h"

namespace vx {
namespace {

// A battle past its loading screen.
struct RunningBattle : testing::HeadlessBattle {
  using HeadlessBattle::HeadlessBattle;
  void ticks(int count) {
    form.Paused = form.QuoteShowing = 0;
    for (int t = 0; t < count; ++t) {
      TimerTimer(form);
      form.Input.endTick();
    }
  }
};

TEST(BattleTick, ADestroyedShipExplodesForSeventeenTicksAndCountsOnce) {
  // Ship 1 is the only side-one ship; ships 2 and 3 are the enemies.
  RunningBattle battle({3}, {42, 43});
  TForm1& form = battle.form;
  // A hull below zero is taken as destroyed on the next tick, which sets it to 0, starts the
  // explosion at frame 1, reports it and credits ship 1 with one kill.
  form.Ships[2].hull = -5;
  battle.ticks(1);
  EXPECT_EQ(form.Ships[1].enemiesDestroyed, 1);
  EXPECT_EQ(form.Ships[2].hull, 0);
  EXPECT_EQ(form.Ships[2].explosionFrame, 1);
  EXPECT_EQ(form.ReportLines[1], form.Ships[2].shipName + " destroyed");
  // After 16 more ticks, 17 in all, the explosion is no longer pending.
  battle.ticks(16);
  EXPECT_EQ(form.Ships[2].explosionPending, 0);
  // Later ticks leave the frame at 17 and the kill count at 1, so a destroyed ship is counted only
  // once.
  battle.ticks(5);
  EXPECT_EQ(form.Ships[1].enemiesDestroyed, 1);
  EXPECT_EQ(form.Ships[2].explosionFrame, 17);
}

TEST(BattleTick, ThePlayerHearsThatTheirTargetWasDestroyed) {
  RunningBattle battle({3}, {42, 43});
  TForm1& form = battle.form;
  // Whichever enemy ship 1 started on is the one destroyed.
  const int aimed = form.Ships[1].target;
  form.Ships[aimed].hull = -5;
  battle.ticks(1);
  EXPECT_NE(form.Ships[1].target, aimed) << "retargeted in the same tick";
  EXPECT_EQ(form.ReportLines[1], "Target destroyed");
}

TEST(BattleTick, ShipsRetargetWhenTheirTargetDies) {
  RunningBattle battle({3, 8}, {42, 43});
  TForm1& form = battle.form;
  // Ships 1 and 2 are side one and ships 3 and 4 the enemies.
  ASSERT_EQ(form.Ships[1].target, 4) << "autotarget starts on the second enemy";
  form.Ships[4].hull = 0;
  form.Ships[1].beamFiring[3] = 1;
  battle.ticks(1);
  EXPECT_EQ(form.Ships[1].target, 3);
  EXPECT_EQ(form.Ships[1].beamFiring[3], 0) << "a new target cuts the running beams";
  form.Ships[1].hull = 0;  // ship 4 aimed at ship 1... and ship 3 at ship 1 too
  battle.ticks(1);
  // With ship 1 gone, ship 3 turns to ship 2, the only side-one ship left.
  for (const int n : {3}) EXPECT_EQ(form.Ships[n].target, 2) << "ship " << n << " turns on the ally";
}

TEST(BattleTick, NoRetargetingOnceTheEnemyIsGone) {
  RunningBattle battle({3}, {42});
  TForm1& form = battle.form;
  // With the only enemy gone, SideTwoDestroyed is set and no ship is left to retarget to.
  form.Ships[2].hull = 0;
  battle.ticks(3);
  EXPECT_EQ(form.SideTwoDestroyed, 1);
  EXPECT_EQ(form.Ships[1].target, 2) << "ship 1 keeps its last target";
}

TEST(BattleTick, TheLoadingScreenWaitsForEnter) {
  testing::HeadlessBattle battle({3}, {42});
  TForm1& form = battle.form;
  // Both flags set is the state of the loading screen before the player presses Enter.
  form.Paused = form.QuoteShowing = 1;
  const double x2 = form.Ships[2].x;
  // A nonzero speed makes any movement during the waiting tick show in x.
  form.Ships[2].speed = 3;
  TimerTimer(form);
  EXPECT_EQ(form.Ships[2].x, x2) << "nothing moves behind the loading quote";
  // Enter is held when the next tick runs, and that tick clears both flags.
  form.Input.setKey(Key::Enter, true);
  TimerTimer(form);
  EXPECT_EQ(form.QuoteShowing, 0);
  EXPECT_EQ(form.Paused, 0);
}

TEST(BattleTick, ACrippledShipOneSpinsAndDrifts) {
  RunningBattle battle({3}, {42});
  TForm1& form = battle.form;
  Tlod& ship1 = form.Ships[1];
  // Hull is set to nine times hullPct. One tick then turns ship 1 two heading steps and sets its
  // speed to 2; the heading is a byte, so the expected value wraps the same way.
  ship1.hull = ship1.hullPct * 9;
  const byte heading = ship1.heading;
  battle.ticks(1);
  EXPECT_EQ(ship1.heading, byte(heading + 2));
  EXPECT_EQ(ship1.speed, 2);
}

}  // namespace
}  // namespace vx
