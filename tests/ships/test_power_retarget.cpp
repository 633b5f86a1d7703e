#include <gtest/gtest.h>

#include <initializer_list>

#include "ships/power.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

struct Placed {
  byte side;
  double x, y;
  double hull = 100;
};

class RetargetNearestEnemy : public ::testing::Test {
 protected:
  // Ship 1 of side 1 sits at the origin aiming at `target`; the others follow.
  void place(std::initializer_list<Placed> others, byte target = 0) {
    form.ShipCount = byte(others.size() + 1);
    form.Ships[1] = Tlod(0, 255, 0, 0);
    form.Ships[1].side = 1;
    form.Ships[1].hull = 100;
    form.Ships[1].target = target;
    int n = 2;
    for (const Placed& p : others) {
      form.Ships[n] = Tlod(0, 255, p.x, p.y);
      form.Ships[n].side = p.side;
      form.Ships[n].hull = p.hull;
      ++n;
    }
  }
  testing::HeadlessGame game;
  TForm1& form = game.form;
};

TEST_F(RetargetNearestEnemy, PassesFriendsAndWrecksToTheNearestLivingEnemy) {
  place({{2, 500, 0}, {1, 100, 0}, {2, 90, 120, 0}, {2, 0, -199.6}, {2, 0, 300}});
  retargetNearestEnemy(form, 1);
  EXPECT_EQ(form.Ships[1].target, 5);
  const double sorted[] = {0, 100, 150, 200, 300, 500};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(form.Ships[1].distanceTo[i], sorted[i - 1]) << i;

  retargetNearestEnemy(form, 5);  // works for the other side too
  EXPECT_EQ(form.Ships[5].target, 1);
}

TEST_F(RetargetNearestEnemy, AtEqualDistancesTheLastEnemyWins) {
  place({{2, 300, 0}, {2, 0, 300}, {2, -300, 0}});
  retargetNearestEnemy(form, 1);
  EXPECT_EQ(form.Ships[1].target, 4);
}

TEST_F(RetargetNearestEnemy, ALivingTargetStaysWhileAFriendIsNearest) {
  place({{1, 50, 0}, {2, 200, 0}, {2, 9000, 0}}, 4);
  retargetNearestEnemy(form, 1);
  EXPECT_EQ(form.Ships[1].target, 4);
}

TEST_F(RetargetNearestEnemy, EndsAndKeepsTheTargetWhenNoEnemyCanBeChosen) {
  place({{2, 300, 0, 0}, {1, 100, 0}, {2, 0, 500, -20}}, 2);
  retargetNearestEnemy(form, 1);
  EXPECT_EQ(form.Ships[1].target, 2);

  // A wreck at the same distance as the only living enemy, later in the
  // list, always wins that distance.
  place({{2, 300, 0}, {2, 0, 300, 0}}, 3);
  retargetNearestEnemy(form, 1);
  EXPECT_EQ(form.Ships[1].target, 3);
}

}  // namespace
}  // namespace vx
