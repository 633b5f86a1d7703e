#include <gtest/gtest.h>

#include "platform/data_error.h"
#include "setup/battle_creation.h"
#include "state/rounding.h"
#include "support/battle_fixture.h"

namespace vx {
namespace {

TEST(BattleCreation, OneShipASideFaceEachOther) {
  testing::HeadlessBattle battle({3}, {42});
  const TForm1& form = battle.form;
  ASSERT_EQ(form.ShipCount, 2);
  const Tlod& ship1 = form.Ships[1];
  const Tlod& ship2 = form.Ships[2];
  EXPECT_EQ(ship1.x, form.CentreX);
  EXPECT_EQ(ship1.y, form.CentreY);
  EXPECT_EQ(ship1.heading, 0);
  EXPECT_EQ(ship2.x, form.CentreX + 500);
  // The side-2 ship sits 500 right of and 1 below the centre in y, with heading and desired
  // heading 128, against ship 1's heading of 0.
  EXPECT_EQ(ship2.y, form.CentreY + 1);
  EXPECT_EQ(ship2.heading, 128);
  EXPECT_EQ(ship2.desiredHeading, 128);
  EXPECT_EQ(ship1.target, 2);
  EXPECT_EQ(ship2.target, 1);
  EXPECT_EQ((std::array{ship1.side, ship2.side}), (std::array<byte, 2>{1, 2}));
  EXPECT_EQ(ship1.targetSubsystemName, "Primary hull");
  EXPECT_EQ(ship1.energySource, 10);
  EXPECT_EQ(ship1.breachCountdown, 310);
  // Strength is the rounded sum of the four shield values, armour and hull.
  EXPECT_EQ(ship1.strength, roundToInt(ship1.shield[1] + ship1.shield[2] + ship1.shield[3] + ship1.shield[4] +
                                       ship1.armour + ship1.hull));
  // hullPct is hull divided by 100, so multiplying it back gives hull.
  EXPECT_NEAR(ship1.hullPct * 100, ship1.hull, 1e-9);
}

TEST(BattleCreation, PanelValuesAreRefusedOffTheScreen) {
  const auto panel = [](const char* firstX) {
    return TextReader("panel.txt", std::string("x\r\n") + firstX + "\r\ny\r\n80\r\nx\r\n88\r\ny\r\n412\r\n" +
                                       "x\r\n44\r\ny\r\n412\r\nx\r\n92\r\ny\r\n628\r\n");
  };
  // The layout is indexed from 1: [1] is the first value and [8] is the last, 628.
  EXPECT_EQ(readPanelLayout(panel("81"))[1], 81);
  EXPECT_EQ(readPanelLayout(panel("81"))[8], 628);
  // 4294967708 used to be read as 412; 2147483647 overflowed the readout's position.
  for (const char* bad : {"4294967708", "2147483647", "-1", "1025", "12abc", ""}) {
    try {
      readPanelLayout(panel(bad));
      ADD_FAILURE() << bad << " was accepted";
    } catch (const DataError& error) {
      EXPECT_EQ(error.line(), 2) << error.what();
      EXPECT_NE(std::string(error.what()).find("panel layout value 1"), std::string::npos) << error.what();
    }
  }
}

TEST(BattleCreation, TheLargerSideSpreadsItsTargetsOverTheSmaller) {
  testing::HeadlessBattle battle({0, 1}, {29, 30, 31, 35, 38});
  const TForm1& form = battle.form;
  ASSERT_EQ(form.ShipCount, 7);
  const int expected[] = {1, 2, 1, 2, 1};
  // The five side-2 ships take their targets in turn from the two side-1 ships: 1, 2, 1, 2, 1.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(form.Ships[2 + k].target, expected[k - 1]) << "side-2 ship " << k;
  // Ship 2, the second of side 1, starts 400 left of the centre and 300 less in y.
  EXPECT_EQ(form.Ships[2].x, form.CentreX - 400);
  EXPECT_EQ(form.Ships[2].y, form.CentreY - 300);
  EXPECT_EQ(form.Ships[2].heading, 0);
  EXPECT_EQ(form.Ships[7].x, form.CentreX + 1300) << "fifth place of side 2";
  EXPECT_EQ(form.ImageListShips.count(), 7);
  EXPECT_EQ(form.ImageListWireframes.count(), 1) << "only the player's ship has a wireframe";
}

TEST(BattleCreation, SharedPicturesStillGiveEachShipItsOwnItem) {
  testing::HeadlessBattle battle({26, 27}, {28});
  const TForm1& form = battle.form;
  ASSERT_EQ(form.ImageListShips.count(), 3);
  // Each ship gets its own image list item in ship order even where ships share a picture, as the
  // equal widths of items 0 and 2 show.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(form.Ships[n].imageIndex, n - 1);
  EXPECT_EQ(form.ImageListShips[0].picture.width(), form.ImageListShips[2].picture.width());
}

TEST(BattleCreation, PowerAndStrengthOfTheFixedClasses) {
  testing::HeadlessBattle battle({4, 51}, {21, 74});
  const TForm1& form = battle.form;
  const Tlod& starbase = form.Ships[1];
  EXPECT_EQ((std::array{starbase.powerShields, starbase.powerEngines, starbase.powerWeapons}),
            (std::array<byte, 3>{6, 0, 4}));
  const Tlod& explorer = form.Ships[2];
  EXPECT_EQ((std::array{explorer.powerShields, explorer.powerWeapons}), (std::array<byte, 2>{0, 7}));
  EXPECT_EQ(form.Ships[3].powerWeapons, 0);
  EXPECT_EQ(form.Ships[3].strength, 40);
  EXPECT_EQ(form.Ships[4].strength, 4000000);
  // The expected interval and recharge are written as the sums 40 - 6 and 900 + 150.
  EXPECT_EQ(form.Ships[3].shieldRegenInterval, 40 - 6);
  EXPECT_EQ(form.Ships[3].pulseRecharge, 900 + 150);
}

TEST(BattleCreation, TheCloakedWarshipStartsUnseen) {
  testing::HeadlessBattle battle({56}, {3});
  EXPECT_EQ(battle.form.Ships[1].cloaked, 1);
  EXPECT_EQ(battle.form.Ships[1].sensorVisible, 0);
}

}  // namespace
}  // namespace vx
