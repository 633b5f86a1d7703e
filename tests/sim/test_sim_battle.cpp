// Whole battles in the simulator: drawing off changes nothing but the
// picture, and a seeded five-against-five battle is fought to a decision.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/state_json.h"
#include "sim/sim_battle.h"

namespace vx::sim {
namespace {

SimOptions fiveAgainstFive() {
  SimOptions options;
  options.fleets = {{3, 5, 8, 13, 20}, {42, 43, 44, 46, 50}};
  return options;
}

bool allBlack(const Bitmap& surface) {
  return std::all_of(surface.data(), surface.data() + std::size_t(surface.stride()) * surface.height(),
                     [](Rgb565 p) { return p == 0; });
}

// The platform's own drawing calls are covered one by one elsewhere; here the
// whole tick must run the same game with and without them.
TEST(SimBattle, WithoutDrawingTheBattleRunsTheSame) {
  SimOptions options = fiveAgainstFive();
  options.effectsLevel = 3;  // the most drawing, and the random draws that go with it
  SimBattle blind(options, options.fleets, 3);
  options.draw = true;
  SimBattle drawn(options, options.fleets, 3);
  for (SimBattle* battle : {&blind, &drawn}) battle->form().FleetListShown = 1;  // its call alarms run unseen too
  for (int t = 0; t < 120; ++t) {
    blind.tick();
    drawn.tick();
  }
  EXPECT_TRUE(blind.form().Draw.canDraw());
  EXPECT_FALSE(allBlack(drawn.form().Draw.surface()));
  // Only the stars, which nobody sees without drawing, stand still.
  const auto withoutStars = [](nlohmann::ordered_json state) {
    for (const char* field : {"StarNearX", "StarNearY", "StarFarX", "StarFarY"}) state.erase(field);
    return state;
  };
  EXPECT_EQ(withoutStars(stateToJson(blind.form())), withoutStars(stateToJson(drawn.form())));
}

// Decided only once the computer's captains fight back; until then the
// enemy may sit out the whole tick limit.
TEST(SimBattle, SeededFiveAgainstFiveIsDecided) {
  const BattleResult result = fightBattle(fiveAgainstFive(), fiveAgainstFive().fleets, 1);
  EXPECT_NE(result.outcome, Outcome::Unfinished);
  EXPECT_LT(result.ticks, 20000);
  EXPECT_EQ(result.seed, 1u);
}

}  // namespace
}  // namespace vx::sim
