/*
 * Checks the warp keys of the player ship: Num0 engages or leaves warp, and Num1 either pursues a
 * target retreating at warp or tries an emergency escape. Each case resets the ship, presses the
 * key and reads the timers, the flags and the waiting report line. Whether the escape goes ahead
 * depends on the faction code, the hull, the class and whether an allied ship is still alive.
 */
#include "test_player_commands_fixture.h"

namespace vx {
namespace {

constexpr std::string_view kRunAwayQuestion = "Sir, are you sure you want to run away from the fight?";
constexpr std::string_view kEmergencyCourse = "Aye aye, sir. Setting course for emergency warp.";

using WarpOrders = PlayerCommandsTest;

TEST_F(WarpOrders, WarpEngagesAlongTheHeadingAndDropsOut) {
  own().heading = 77;
  press({Key::Num0});
  EXPECT_EQ(own().warpEngage, 1);
  // The warp course is copied from the heading at the moment of the order.
  EXPECT_EQ(own().warpCourse, 77);
  EXPECT_EQ(own().warpEngageTimer, 80);
  EXPECT_EQ(form.ReportLines[4], "Aye aye, sir. Setting course.");
  tick();

  own().warping = 1;
  press({Key::Num0});
  EXPECT_EQ(own().leavingWarp, 1);
  EXPECT_EQ(own().dropOutTimer, 50);
  EXPECT_EQ(form.ReportLines[4], "Leaving warp.");
  tick();

  // A fresh ship clears the warp flags before the starbase is tried.
  own() = soundShip(1, 500, 300);
  own().className = "SB";
  press({Key::Num0});
  EXPECT_EQ(own().warpEngage, 0) << "a starbase stays put";
}

TEST_F(WarpOrders, PursuitFollowsARetreatingTargetIntoWarp) {
  // With the target at aiOrder 6 and warping, Num1 pursues rather than flees.
  enemy().aiOrder = 6;
  enemy().warping = 1;
  press({Key::Num1});
  EXPECT_EQ(own().pursuit, 1);
  EXPECT_EQ(own().pursuitTimer, 70);
  EXPECT_EQ(form.ReportLines[4], "Setting pursuit course. Maximum warp.");
  EXPECT_EQ(own().warpEngage, 0) << "pursuit is not flight";
}

TEST_F(WarpOrders, EmergencyWarpDependsOnFactionAlliesAndHull) {
  struct Case {
    const char* what;
    byte faction;
    std::string_view className;
    double hull;
    bool allyAlive;
    std::string_view newestLine;
    std::string_view report;
    bool flees;
  };
  // At full hull the ship asks before fleeing, while at 600 it goes at once. A living ally, or
  // faction codes 2, 5 and 6, stop the flight, except for a lone Tessel of code 2.
  const Case cases[] = {
      {"sound ship asks first", 1, "", 1000, false, "", kRunAwayQuestion, false},
      {"asked, confirmed", 3, "", 1000, false, kRunAwayQuestion, kEmergencyCourse, true},
      {"damaged ship goes at once", 4, "", 600, false, "", kEmergencyCourse, true},
      {"allies left behind", 7, "", 500, true, "", "It is not a good idea to abandon our allies and leave.", false},
      {"warriors refuse", 2, "", 500, false, "",
       "It is not honourable to flee from the fight!! You are not a truly warrior if you can not accept it!!", false},
      {"a lone warrior Tessel goes", 2, "Tessel class BB-TS", 1000, false, "", kEmergencyCourse, true},
      {"the collective refuses", 5, "", 500, false, "", "Unacceptable request. Continue assimilation.", false},
      {"the Primacy refuses", 6, "", 500, false, "",
       "Victory is life! We´ll win this fight, or we´ll die for the Primacy!", false},
  };
  form.ShipCount = 3;
  for (const Case& c : cases) {
    own() = soundShip(1, 500, 300);
    own().target = 2;
    own().factionCode = c.faction;
    own().className = c.className;
    own().hull = c.hull;
    // Ship 3 is an ally, and its hull decides whether we are alone.
    form.Ships[3] = soundShip(1, 300, 300);
    form.Ships[3].hull = c.allyAlive ? 1000 : 0;
    form.ReportLines = {};
    // Putting the question in the newest shown slot makes this press a confirmation.
    form.ReportLines[1] = c.newestLine;
    press({Key::Num1});
    tick();
    EXPECT_EQ(form.ReportLines[4], c.report) << c.what;
    EXPECT_EQ(own().fleeing, c.flees) << c.what;
    EXPECT_EQ(own().alone, !c.allyAlive) << c.what;
    if (own().fleeing) {
      EXPECT_EQ(own().warpEngage, 1) << c.what;
      EXPECT_EQ(own().warpEngageTimer, 160) << c.what;
      // The escape roll is only checked to lie under 3.
      EXPECT_LT(own().escapeRoll, 3) << c.what;
    }
  }
}

}  // namespace
}  // namespace vx
