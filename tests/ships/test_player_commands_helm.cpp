/*
 * Checks the helm keys of the player ship: plain and high-energy turns, the cases where the helm
 * does not answer, the throttle keys, and the speed limits applied on every tick. Most cases are
 * tables run in a loop. Each resets heading, energy or speed before one press or tick, starting
 * from the fixture's turnRate of 4, acceleration of 0.5 and top speed of 8.
 */
#include <string>

#include "test_player_commands_fixture.h"

namespace vx {
namespace {

using Helm = PlayerCommandsTest;

TEST_F(Helm, HighEnergyTurnsAloneOrOnTopOfTheTurnKey) {
  struct Case {
    std::initializer_list<Key> keys;
    int energy;
    int turned;  // turnRate is 4
    int energyUsed;
  };
  // Num7 and Num9 alone turn by 6, and together with the ordinary turn key they reach 8, each for
  // 1 energy. With 2 energy the hard turn is refused and only Num6's turn of 4 is left.
  const Case cases[] = {
      {{Key::Num7}, 100, -6, 1},
      {{Key::Num7, Key::Num4}, 100, -8, 1},
      {{Key::Num9}, 100, 6, 1},
      {{Key::Num9, Key::Num6}, 100, 8, 1},
      {{Key::Num9, Key::Num6}, 2, 4, 0},  // not enough energy: only the ordinary turn
  };
  for (const Case& c : cases) {
    const std::string keys = std::string(keyName(*c.keys.begin())) + (c.keys.size() > 1 ? " with the turn key" : "");
    own().heading = 100;
    own().hitAngle = 30;
    own().energy = c.energy;
    form.ReportLines = {};
    press(c.keys);
    EXPECT_EQ(own().heading, 100 + c.turned) << keys;
    EXPECT_EQ(own().hitAngle, 30 + c.turned) << keys;
    EXPECT_EQ(own().energy, c.energy - c.energyUsed) << keys;
    EXPECT_EQ(form.ReportLines[4], c.energyUsed ? "" : "Not enough energy for high energy turn") << keys;
  }
  EXPECT_TRUE(form.Flashes.hardTurnLeft && form.Flashes.hardTurnRight && form.Flashes.turnLeft);
}

TEST_F(Helm, TheHelmDoesNotAnswerAtWarpOrWithWreckedEnginesOrInStasis) {
  struct Case {
    const char* what;
    byte warpEngage, engineState, ownSideInStasis;
    std::string_view className;
  };
  for (const Case c : {Case{"warp engaging", 1, kIntact, 0, ""}, Case{"engines destroyed", 0, kDestroyed, 0, ""},
                       Case{"in stasis", 0, kIntact, 1, ""}}) {
    own().warpEngage = c.warpEngage;
    own().engineState = c.engineState;
    form.SideInStasis[1] = c.ownSideInStasis;
    own().heading = 10;
    press({Key::Num4, Key::Num9});
    EXPECT_EQ(own().heading, 10) << c.what;
  }
  own().className = "Tessel class BB-TS";  // never held by its own kind of field
  form.SideInStasis[1] = 1;
  own().warpEngage = 0;
  own().engineState = kIntact;
  press({Key::Num4});
  // Num4 alone is the ordinary left turn: 10 - 4 = 6.
  EXPECT_EQ(own().heading, 6);
}

TEST_F(Helm, SpeedKeys) {
  own().speed = 7.8;
  // 7.8 + 0.5 would be 8.3, so the cap at maxSpeed 8 applies.
  press({Key::Num8});
  EXPECT_EQ(own().speed, 8) << "capped at top speed";
  EXPECT_EQ(form.Flashes.speedUp, 1);
  // Num2 slows the ship by the same step of 0.5.
  press({Key::Num2});
  EXPECT_EQ(own().speed, 7.5);

  form.SideInStasis[1] = 1;
  press({Key::Num2});
  EXPECT_EQ(own().speed, 7.5) << "held by stasis";
  press({Key::Num5});
  EXPECT_EQ(own().speed, 0) << "a full stop works even in stasis";

  form.SideInStasis[1] = 0;
  own().warping = 1;
  own().speed = 30;
  press({Key::Num8});
  EXPECT_EQ(own().speed, 30) << "at warp the throttle neither answers nor caps";
}

TEST_F(Helm, SpeedLimitsHoldEveryTick) {
  struct Case {
    const char* what;
    double speed;
    int powerEngines, zoom;
    byte warping, pursuit;
    double limited;
  };
  // In these rows astern speed is held to minus the engine units divided by the zoom level for one
  // or two units, to 0 with none, and is left at -5 with three. Forward speed over 8 is cut back
  // unless the ship is at warp or in pursuit.
  const Case cases[] = {
      {"over top speed", 10, 3, 1, 0, 0, 8},
      {"over top speed at warp", 10, 3, 1, 1, 0, 10},
      {"over top speed in pursuit", 10, 3, 1, 0, 1, 10},
      {"below the slowest", -9, 3, 1, 0, 0, -8},
      {"astern, no engine power", -5, 0, 1, 0, 0, 0},
      {"astern, one unit", -5, 1, 1, 0, 0, -1},
      {"astern, one unit zoomed out", -5, 1, 2, 0, 0, -0.5},
      {"astern, two units", -5, 2, 1, 0, 0, -2},
      {"astern, full power", -5, 3, 1, 0, 0, -5},
  };
  for (const Case& c : cases) {
    own().speed = c.speed;
    own().powerEngines = byte(c.powerEngines);
    form.ZoomLevel = byte(c.zoom);
    own().warping = c.warping;
    own().pursuit = c.pursuit;
    // A tick with no key down still applies the limits.
    tick();
    EXPECT_EQ(own().speed, c.limited) << c.what;
  }
}

}  // namespace
}  // namespace vx
