/*
 * Checks behaviour that the command keys share: repeat timing for held keys, the orders refused at
 * low hull or while paused, picking targets by digit, the pause key, and the view keys. The
 * fixture's tick calls playerCommands and then ends the input tick. A key released and pressed
 * again with no tick in between is therefore never seen as released.
 */
#include <functional>
#include <vector>

#include "test_player_commands_fixture.h"

namespace vx {
namespace {

using PlayerCommands = PlayerCommandsTest;

TEST_F(PlayerCommands, AHeldKeyRepeatsEveryDelayAndAReleaseRearmsIt) {
  struct Case {
    Key key;
    int delay;
    std::function<int(const TForm1&)> watched;
  };
  const Case cases[] = {
      {Key::Ctrl, 10, [](const TForm1& f) { return int(f.HudMode); }},
      {Key::Insert, 10, [](const TForm1& f) { return int(f.Ships[1].powerWeapons); }},
      {Key::S, 15, [](const TForm1& f) { return int(f.Ships[1].axisFire); }},
      {Key::U, 20, [](const TForm1& f) { return int(f.Ships[1].targetSubsystem); }},
  };
  for (const Case& c : cases) {
    // Runs the given number of ticks and records the index of each tick in which the watched value
    // changed.
    const auto ticksActed = [&](int ticks) {
      std::vector<int> acted;
      for (int t = 0; t < ticks; ++t) {
        const int before = c.watched(form);
        tick();
        if (c.watched(form) != before) acted.push_back(t);
      }
      return acted;
    };
    hold({c.key});
    // Over 2 * delay + 1 ticks a held key acts at 0, at delay and at 2 * delay; for a delay of 10
    // that is ticks 0, 10 and 20.
    EXPECT_EQ(ticksActed(2 * c.delay + 1), (std::vector<int>{0, c.delay, 2 * c.delay})) << keyName(c.key);
    release({c.key});
    // One tick with the key up rearms it, so the next hold acts at once and then waits out the
    // delay.
    tick();
    hold({c.key});
    EXPECT_EQ(ticksActed(2), std::vector<int>{0}) << keyName(c.key) << " after a release";
    release({c.key});
  }
}

TEST_F(PlayerCommands, AtTenPercentHullOnlyTheTargetKeysAnswer) {
  struct Case {
    double hull;
    byte paused;
    bool takesOrders;
  };
  form.ShipCount = 3;
  form.Ships[3] = soundShip(2, 300, 300);
  const Key orders[] = {Key::Num4, Key::Num8, Key::Space, Key::Insert, Key::Up};
  // Hull 104 is under the threshold and the 1000 case is paused, so only the 106 case takes
  // orders.
  for (const Case c : {Case{104, 0, false}, Case{1000, 1, false}, Case{106, 0, true}}) {
    own().hull = c.hull;  // 10.4 % rounds to 10, 10.6 % to 11
    own().heading = 0;
    own().speed = own().powerWeapons = 0;
    own().shield[1] = 0;
    own().target = 2;
    form.Paused = c.paused;
    // The order keys are held in the same tick as D3, so targeting and orders are judged together.
    for (Key key : orders) form.Input.setKey(key, true);
    press({Key::D3});
    for (Key key : orders) form.Input.setKey(key, false);
    EXPECT_EQ(own().target, 3) << "hull " << c.hull;
    EXPECT_EQ(own().heading != 0, c.takesOrders) << "hull " << c.hull;
    EXPECT_EQ(own().speed != 0, c.takesOrders) << "hull " << c.hull;
    EXPECT_EQ(own().fireBeams, c.takesOrders) << "hull " << c.hull;
    EXPECT_EQ(own().powerWeapons, c.takesOrders) << "hull " << c.hull;
    EXPECT_EQ(own().shield[1] != 0, c.takesOrders) << "hull " << c.hull;
  }
}

TEST_F(PlayerCommands, DigitsPickOnlyLivingShipsThatExist) {
  form.ShipCount = 3;
  form.Ships[3] = soundShip(1, 300, 300);  // friendly ships may be picked
  own().beamFiring[5] = 1;
  press({Key::D3});
  EXPECT_EQ(own().target, 3);
  EXPECT_EQ(own().beamFiring[5], 0);
  form.Ships[2].hull = 0;
  press({Key::D2});
  // D4 is past ShipCount and D0 picks no ship, so neither changes the target.
  press({Key::D4});
  press({Key::D0});
  EXPECT_EQ(own().target, 3);
}

TEST_F(PlayerCommands, EscTogglesThePauseOncePerPress) {
  enemy().tractorActive = 1;
  hold({Key::Esc});
  tick(5);
  EXPECT_EQ(form.Paused, 1);
  release({Key::Esc});
  tick();
  press({Key::Esc});
  EXPECT_EQ(form.Paused, 0);
  EXPECT_EQ(timesPlayed("tractor"), 1) << "a beam held through the pause hums again";

  form.QuoteShowing = 1;
  press({Key::Esc});
  EXPECT_EQ(form.Paused, 0) << "no pause over the loading quote";
}

TEST_F(PlayerCommands, ViewKeysWorkWhilePausedAndTheArrowsScrollAfterDefeat) {
  form.Paused = 1;
  press({Key::F6});
  EXPECT_EQ(form.ZoomLevel, 2);
  EXPECT_EQ(form.MapScale, 2);
  press({Key::F1});
  EXPECT_EQ(form.ScreenWidth, 800);
  EXPECT_EQ(own().x, form.CentreX);
  EXPECT_EQ(own().y, form.CentreY);
  press({Key::Alt});
  EXPECT_EQ(form.FleetListShown, 1);

  form.Paused = 0;
  own().hull = 0;
  const double x = enemy().x, y = enemy().y;
  press({Key::Up, Key::Right});  // both arrows, and the diagonal on top
  // Up and Right each shift the view by 10 and their diagonal adds 7 more, so the enemy moves 17
  // on each axis.
  EXPECT_EQ(enemy().x, x - 10 - 7);
  EXPECT_EQ(enemy().y, y + 10 + 7);
}

}  // namespace
}  // namespace vx
