// The captain at ship 1's helm lets a retreating ship go once chasing it at
// warp has done no harm for a while, since it would never leave otherwise.
#include <gtest/gtest.h>

#include "ai/ai_tick.h"
#include "ships/test_player_commands_fixture.h"
#include "sim/captain_pilot.h"

namespace vx {
namespace {

// Ship 1 at warp on the heels of ship 2, which is retreating at warp 200 ahead.
class CaptainChaseTest : public PlayerCommandsTest {
 protected:
  CaptainChaseTest() {
    own().aiOrder = kPursuitWarp;
    own().aiOrderTimer = 10000;
    own().pursuit = own().warping = 1;
    enemy().aiOrder = kRetreatWarp;
    enemy().warping = 1;
    own().speed = enemy().speed = 80;
  }

  void command(int ticks) {
    for (int t = 0; t < ticks; ++t) captain.command(form);
  }

  sim::CaptainPilot captain;
};

TEST_F(CaptainChaseTest, AChaseThatDoesNoHarmIsGivenUpAfterThirtySeconds) {
  command(899);
  EXPECT_FALSE(form.EnemyEscaped);
  command(1);
  EXPECT_TRUE(form.EnemyEscaped);
  EXPECT_TRUE(enemy().departed);
}

TEST_F(CaptainChaseTest, EveryHitOnTheQuarryKeepsTheChaseGoing) {
  for (int hit = 0; hit < 3; ++hit) {
    command(800);
    enemy().hull -= 10;
  }
  command(899);
  EXPECT_FALSE(form.EnemyEscaped);
  command(1);
  EXPECT_TRUE(form.EnemyEscaped);
}

TEST_F(CaptainChaseTest, AQuarryThatDropsOutOfWarpEndsTheChase) {
  command(800);
  enemy().warping = 0;
  command(1);
  enemy().warping = 1;
  command(899);
  EXPECT_FALSE(form.EnemyEscaped);
}

}  // namespace
}  // namespace vx
