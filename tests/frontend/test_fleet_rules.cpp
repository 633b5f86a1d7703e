// Adding and removing ships on the setup map: limits, budget, starbases,
// refunds and what happens to the targets.
#include <gtest/gtest.h>

#include <string>

#include "frontend/fleet_rules.h"
#include "setup_map_fixture.h"

namespace vx {
namespace {

// Index 0 of the catalogue; 4 and 34 are two of the five starbase entries.
constexpr int kLancet = 0;  // an inexpensive Concord ship
constexpr int kConcordStarbase = 4, kTorvaneStarbase = 34;

// One scenario: the ships already on each side, the side that receives one more, and whether that
// add should be accepted.
struct FleetLimitCase {
  int sideOne, sideTwo, addTo;
  bool added;
};

TEST(FleetRules, AddingStopsAtNineASideAndTenOnTheMap) {
  const FleetLimitCase cases[] = {
      {8, 1, 1, true}, {1, 8, 2, true},    // FleetTotal 9: one more fits
      {9, 0, 2, true}, {9, 0, 1, false},   // a side never holds more than 9
      {5, 5, 1, false}, {1, 9, 1, false},  // FleetTotal 10: nothing more
  };
  for (const FleetLimitCase& c : cases) {
    testing::SetupMap map;
    // Both sides are filled with the inexpensive kLancet, so the budget never decides the outcome.
    map.fleets(std::vector<int>(std::size_t(c.sideOne), kLancet), std::vector<int>(std::size_t(c.sideTwo), kLancet));
    map.form.SelectedShip = kLancet;
    addSelectedShip(map.form, c.addTo);
    // The receiving side grows by one only when the case expects the add; for example, {9, 0, 1,
    // false} leaves side one at 9 and FleetTotal at 9.
    const int expectedCount = (c.addTo == 1 ? c.sideOne : c.sideTwo) + int(c.added);
    EXPECT_EQ(map.form.SideCount[c.addTo], expectedCount) << c.sideOne << "/" << c.sideTwo << " add to " << c.addTo;
    EXPECT_EQ(map.form.FleetTotal, c.sideOne + c.sideTwo + int(c.added));
  }
}

TEST(FleetRules, ASecondStarbaseIsRefusedOnEitherSide) {
  // Each pass puts a first starbase on side 1 or side 2 and then tries a second one on both sides;
  // both tries must fail with the starbase refusal, and the refusal sound plays twice in all.
  for (const int firstSide : {1, 2}) {
    testing::SetupMap map;
    map.form.SelectedShip = kConcordStarbase;
    addSelectedShip(map.form, firstSide);
    map.form.SelectedShip = kTorvaneStarbase;
    for (const int side : {1, 2}) {
      addSelectedShip(map.form, side);
      EXPECT_EQ(map.form.FleetTotal, 1) << "first starbase on side " << firstSide;
      EXPECT_EQ(map.form.TextLines[1], kNoMoreStarbases);
    }
    EXPECT_EQ(testing::timesPlayed(map.form, "Notavailable"), 2);

    // Removing the only ship frees the map, so the Torvane starbase can then go onto side 1 as its
    // first ship.
    removeShip(map.form, {firstSide, 1});
    addSelectedShip(map.form, 1);
    EXPECT_EQ(map.form.SideOneClass[1], kTorvaneStarbase) << "the map is free for a starbase again";
  }
}

TEST(FleetRules, EnemyShipsCostNoBudgetButRaiseTheRating) {
  testing::SetupMap map;
  map.form.SelectedShip = kLancet;
  // Two enemy adds leave Prestige and PlayerFleetCost untouched, while EnemyRating grows by the
  // ship's price each time.
  addSelectedShip(map.form, 2);
  addSelectedShip(map.form, 2);
  EXPECT_EQ(map.form.Prestige, 1000000);
  EXPECT_EQ(map.form.PlayerFleetCost, 0);
  EXPECT_EQ(map.form.EnemyRating, 2 * map.cost(kLancet));
  EXPECT_EQ(map.form.SideCount[2], 2);
}

TEST(FleetRules, APlayerShipIsPaidForOrRefusedWithItsPrice) {
  testing::SetupMap map;
  const int price = map.cost(kLancet);
  map.form.SelectedShip = kLancet;
  // The budget is exactly one price: the first add spends it down to 0, and the second is refused,
  // with the price shown on the line below the refusal.
  map.form.Prestige = price;
  addSelectedShip(map.form, 1);
  EXPECT_EQ(map.form.Prestige, 0);
  EXPECT_EQ(map.form.PlayerFleetCost, price);

  addSelectedShip(map.form, 1);
  EXPECT_EQ(map.form.SideCount[1], 1);
  EXPECT_EQ(map.form.TextLines[1], kNotEnoughPrestigeToAdd);
  EXPECT_EQ(map.form.TextLines[2], "Required prestige : " + std::to_string(price));
  EXPECT_EQ(testing::timesPlayed(map.form, "Notavailable"), 1);
}

TEST(FleetRules, AddingToALoadedBattleForgetsItsNameAndBriefing) {
  testing::SetupMap map;
  // A name and one briefing line stand for a loaded battle; any add must clear both.
  map.form.ScenarioName = "ambush";
  map.form.TextLines[1] = "A briefing";
  map.form.TextLineCount = 1;
  map.form.SelectedShip = kLancet;
  addSelectedShip(map.form, 2);
  EXPECT_EQ(map.form.ScenarioName, "");
  EXPECT_EQ(map.form.TextLines[1], "");
}

TEST(FleetRules, RemovingAnEnemyKeepsTheTargetsOnTheirShips) {
  testing::SetupMap map;
  map.fleets({0, 1, 2, 3}, {29, 30, 31});
  // Side-one ships 1 to 4 target enemies 1, 2, 3 and none (0).
  const byte before[] = {1, 2, 3, 0};
  for (int k = 1; k <= 4; ++k) map.form.SideOneTarget[k] = before[k - 1];
  map.form.EnemyRating = map.cost(29) + map.cost(30) + map.cost(31);

  // Removing enemy 2 moves enemy 3 into slot 2. Target 3 becomes 2, target 2 now names the former
  // third ship, targets 1 and 0 are unchanged, and the rating drops by the price of ship 30.
  removeShip(map.form, {2, 2});
  const byte after[] = {1, 2, 2, 0};  // equal stays (now the next ship), later ones move up
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(map.form.SideOneTarget[k], after[k - 1]) << "player ship " << k;
  EXPECT_EQ(map.form.SideTwoClass[2], 31);
  EXPECT_EQ(map.form.EnemyRating, map.cost(29) + map.cost(31));
  EXPECT_EQ(map.form.FleetTotal, 6);

  // After enemy 2 is removed a second time only one enemy is left, so target 2 names no ship.
  removeShip(map.form, {2, 2});
  EXPECT_EQ(map.form.SideOneTarget[2], 2) << "left naming no ship; battle start mends it";
  EXPECT_FALSE(hasValidTarget(map.form, 2));
}

TEST(FleetRules, RemovingAPlayerShipRefundsItAndTakesItsTargetAlong) {
  testing::SetupMap map;
  map.fleets({0, 1, 2}, {29, 30});
  // Player ships 1 to 3 target enemies 2, 1 and 2.
  map.form.SideOneTarget[1] = 2;
  map.form.SideOneTarget[2] = 1;
  map.form.SideOneTarget[3] = 2;
  map.form.PlayerFleetCost = map.cost(0) + map.cost(1) + map.cost(2);
  map.form.ScenarioName = "ambush";

  // Removing player ship 1 drops its target with it. The other targets move up to give 1, 2, and
  // the freed third slot reads 0. The price of ship 0 is refunded and the scenario name is
  // cleared.
  removeShip(map.form, {1, 1});
  EXPECT_EQ(map.form.Prestige, 1000000 + map.cost(0));
  EXPECT_EQ(map.form.PlayerFleetCost, map.cost(1) + map.cost(2));
  EXPECT_EQ((std::array{map.form.SideOneClass[1], map.form.SideOneClass[2]}), (std::array{1, 2}));
  EXPECT_EQ((std::array{map.form.SideOneTarget[1], map.form.SideOneTarget[2], map.form.SideOneTarget[3]}),
            (std::array<byte, 3>{1, 2, 0}));
  EXPECT_EQ(map.form.ScenarioName, "");
}

TEST(FleetRules, RemovingNeverRefundsMoreThanTheFleetWasPaidFor) {
  testing::SetupMap map;
  map.fleets({40}, {29});  // as a loaded battle that charged less than its ships are worth
  // PlayerFleetCost is set below the ship's price, so the refund is capped at 100 and the cost
  // ends at 0. With EnemyRating at 0, removing the enemy keeps it at 0 rather than taking it
  // below.
  map.form.PlayerFleetCost = 100;
  map.form.EnemyRating = 0;
  removeShip(map.form, {1, 1});
  EXPECT_EQ(map.form.Prestige, 1000100);
  EXPECT_EQ(map.form.PlayerFleetCost, 0);
  removeShip(map.form, {2, 1});
  EXPECT_EQ(map.form.EnemyRating, 0);
}

TEST(FleetRules, AnEmptyMapHoldsNoStarbaseAndIsBackInAddMode) {
  testing::SetupMap map;
  map.fleets({kLancet}, {});
  map.form.ScenarioHasStation = 1;  // as a loaded battle may leave it
  // Removing the last ship must clear the station flag and set SetupMode from 3 back to 1.
  map.form.SetupMode = 3;
  removeShip(map.form, {1, 1});
  EXPECT_EQ(map.form.ScenarioHasStation, 0);
  EXPECT_EQ(map.form.SetupMode, 1);
}

}  // namespace
}  // namespace vx
