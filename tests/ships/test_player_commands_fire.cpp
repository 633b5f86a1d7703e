/*
 * Checks how the firing keys become orders on the player ship. Each of four keys sets a one-tick
 * order field, reached through a member pointer so that one loop covers them all. The other tests
 * cover the warning before firing on a friendly target, the conditions for the tractor beam, and
 * the aiming and warhead toggles with their report lines.
 */
#include "test_player_commands_fixture.h"

namespace vx {
namespace {

constexpr std::string_view kFriendlyWarning = "We should not fire on friendly targets, sir!";

class FireOrders : public PlayerCommandsTest {
 protected:
  struct FireKey {
    Key key;
    // Pointer to the byte order field in Tlod that this key should set.
    byte Tlod::*order;
  };
  static constexpr FireKey kFireKeys[] = {
      {Key::X, &Tlod::fireSingle}, {Key::C, &Tlod::fireSalvo}, {Key::V, &Tlod::firePulse}, {Key::Space, &Tlod::fireBeams}};
};

TEST_F(FireOrders, AnEnemyIsFiredOnForOneTick) {
  for (const FireKey& fire : kFireKeys) {
    hold({fire.key});
    tick();
    EXPECT_EQ(own().*fire.order, 1) << keyName(fire.key);
    release({fire.key});
    // The order lasts one tick: with the key up, the next tick clears it.
    tick();
    EXPECT_EQ(own().*fire.order, 0) << keyName(fire.key);
  }
  EXPECT_EQ(form.ReportLines[4], "");
}

TEST_F(FireOrders, AFriendlyTargetNeedsASecondPressWhileTheWarningIsNewest) {
  enemy().side = 1;
  for (const FireKey& fire : kFireKeys) {
    form.ReportLines = {};
    hold({fire.key});
    tick();
    EXPECT_EQ(own().*fire.order, 0) << keyName(fire.key);
    EXPECT_EQ(form.ReportLines[4], kFriendlyWarning);
    showPendingReport();
    tick(19);
    EXPECT_EQ(own().*fire.order, 0) << keyName(fire.key) << ": the refusal holds the key back";
    // The first tick plus 19 held ones make twenty. The twentieth tick after the refusal is the
    // repeat, and it confirms because the warning is the newest shown line.
    tick();
    EXPECT_EQ(own().*fire.order, 1) << keyName(fire.key) << ": held on, it confirms";
    release({fire.key});

    // Another line now sits in the newest slot, so the warning no longer counts as shown.
    form.ReportLines[1] = "Something else happened.";
    press({fire.key});
    EXPECT_EQ(own().*fire.order, 0) << keyName(fire.key) << ": once the warning is gone, it warns again";
    release({fire.key});
    tick();
  }
}

TEST_F(FireOrders, TheTractorNeedsAFreeShipOutOfWarpAndNoBioship) {
  struct Case {
    const char* what;
    std::string_view className;
    byte warping, ownSideInStasis;
    byte ordered;
  };
  for (const Case c : {Case{"ready", "", 0, 0, 1}, Case{"at warp", "", 1, 0, 0}, Case{"in stasis", "", 0, 1, 0},
                       Case{"bioship", "Morvath Bioship", 0, 0, 0}}) {
    own().className = c.className;
    own().warping = c.warping;
    form.SideInStasis[1] = c.ownSideInStasis;
    press({Key::H});
    EXPECT_EQ(own().tractorOrder, c.ordered) << c.what;
    tick();
    EXPECT_EQ(own().tractorOrder, 0) << c.what;
  }
}

TEST_F(FireOrders, AimingTogglesAndTheWarheadSwitchReport) {
  press({Key::S});
  EXPECT_EQ(own().axisFire, 1);
  EXPECT_EQ(form.ReportLines[4], "Torpedoes manual targeting");
  press({Key::A});
  EXPECT_EQ(own().pulseManual, 1);
  EXPECT_EQ(own().pulseAuto, 0);
  EXPECT_EQ(form.ReportLines[4], "Pulse manual targeting");
  // press releases the key after its tick, so this tick lets the release be seen before A is
  // pressed again.
  tick();
  press({Key::A});
  EXPECT_EQ(own().pulseAuto, 1);
  EXPECT_EQ(form.ReportLines[4], "Pulse automatic targeting");

  own().torpedoKind = 2;
  own().torpedoStock[1] = 0;
  press({Key::Shift});
  EXPECT_EQ(own().torpedoKind, 2);
  EXPECT_EQ(form.ReportLines[4], "No other warheads are available");
}

}  // namespace
}  // namespace vx
