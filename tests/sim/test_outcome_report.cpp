// How a battle's end is read from the end flags, and how results add up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/outcome.h"
#include "sim/sim_report.h"
#include "support/game_fixture.h"

namespace vx::sim {
namespace {

TEST(Outcome, ReadFromTheEndFlags) {
  struct Case {
    byte sideTwoDestroyed, sideOneDestroyed, enemyEscaped, playerEscaped;
    std::optional<Outcome> outcome;
  };
  // No flag set means the battle is still undecided; a destroyed side outranks any escape, and
  // both sides destroyed gives BothDestroyed.
  const Case cases[] = {
      {0, 0, 0, 0, std::nullopt},
      {1, 0, 0, 0, Outcome::SideOneWins},
      {0, 1, 0, 0, Outcome::SideTwoWins},
      {1, 1, 0, 0, Outcome::BothDestroyed},
      {0, 0, 0, 1, Outcome::PlayerEscaped},
      {0, 0, 1, 0, Outcome::EnemyEscaped},
      {1, 0, 0, 1, Outcome::SideOneWins},  // a destroyed fleet decides, whoever got away before
      {0, 1, 1, 0, Outcome::SideTwoWins},
  };
  testing::HeadlessGame game;
  TForm1& form = game.form;
  for (const Case& c : cases) {
    form.SideTwoDestroyed = c.sideTwoDestroyed;
    form.SideOneDestroyed = c.sideOneDestroyed;
    form.EnemyEscaped = c.enemyEscaped;
    form.PlayerEscaped = c.playerEscaped;
    EXPECT_EQ(decidedOutcome(form), c.outcome)
        << int(c.sideTwoDestroyed) << int(c.sideOneDestroyed) << int(c.enemyEscaped) << int(c.playerEscaped);
  }
}

TEST(Report, SummaryCountsEveryOutcomeAndRatesTheTicks) {
  // Fields in order: seed, outcome, ticks, ships lost on side one, ships lost on side two, and
  // seconds taken. The ticks add up to 8000 over 4 seconds, and the losses to 17 and 19.
  const std::vector<BattleResult> results = {
      {1, Outcome::SideOneWins, 1000, 1, 5, 0.5},  {2, Outcome::SideTwoWins, 3000, 5, 2, 1.0},
      {3, Outcome::PlayerEscaped, 500, 4, 1, 0.25}, {4, Outcome::EnemyEscaped, 700, 0, 4, 0.25},
      {5, Outcome::Unfinished, 2000, 2, 2, 1.0},    {6, Outcome::BothDestroyed, 800, 5, 5, 1.0},
  };
  const Summary s = summarize(results);
  EXPECT_EQ(s.battles, 6);
  EXPECT_EQ(s.sideOneWins, 1);
  EXPECT_EQ(s.sideTwoWins, 1);
  EXPECT_EQ(s.bothDestroyed, 1);
  // Both kinds of escape count as escapes.
  EXPECT_EQ(s.escapes, 2);
  EXPECT_EQ(s.unfinished, 1);
  EXPECT_DOUBLE_EQ(s.averageTicks, 8000.0 / 6);
  EXPECT_EQ(s.lostSideOne, 17);
  EXPECT_EQ(s.lostSideTwo, 19);
  EXPECT_DOUBLE_EQ(s.ticksPerSecond, 8000.0 / 4);

  EXPECT_EQ(battleLine(results[1]), "seed 2: side 2 wins after 3000 ticks, ships lost 5 / 2");
  // With no results, the average ticks and the tick rate both come out as 0.
  const Summary none = summarize({});
  EXPECT_EQ(none.averageTicks, 0);
  EXPECT_EQ(none.ticksPerSecond, 0);
}

}  // namespace
}  // namespace vx::sim
