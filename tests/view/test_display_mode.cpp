/*
 * Checks three things about fullscreen. It fills the front end's layout metrics for 1024×768 and
 * 800×600. When the screen size changes, it moves every battle object except ship 1 by half the
 * size difference, so the picture stays centred on ship 1. It places the centre and the panel from
 * the panel picture. Each test builds its own headless game, so every call starts from a fresh
 * form.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "view/display_mode.h"

namespace vx {
namespace {

// Each call rewrites all six metrics, so switching from 1024×768 back to 800×600 replaces the
// larger values instead of leaving any of them behind.
TEST(Fullscreen, FrontEndMetricsForBothSizes) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  fullscreen(form, 1024, 768, 1);
  EXPECT_EQ((std::array{form.TabWidth, form.TabTop, form.StripTop, form.PreviewWidth,
                        form.PreviewHeight, form.StripArrowWidth}),
            (std::array{102, 5, 200, 70, 50, 20}));
  fullscreen(form, 800, 600, 1);
  EXPECT_EQ((std::array{form.TabWidth, form.TabTop, form.StripTop, form.PreviewWidth,
                        form.PreviewHeight, form.StripArrowWidth}),
            (std::array{80, 4, 156, 55, 39, 16}));
  EXPECT_EQ(form.Draw.width(), 800);
  EXPECT_EQ(form.Draw.height(), 600);
}

TEST(Fullscreen, BattleShiftKeepsThePictureCentredOnShipOne) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  form.ShipCount = 2;
  form.Ships[1] = Tlod(0, 255, 512, 300);
  form.Ships[2] = Tlod(128, 255, 1000, 301);
  TorpedoGroup& tubes = form.Ships[1].torpedoGroups[1];
  tubes.launcherCount = tubes.slotCount[1] = 1;
  auto& torpedo = tubes.slots[1][1];
  torpedo.inFlight = 1;
  torpedo.slotX = 600;
  torpedo.slotY = 300;
  auto& idleSlot = form.Ships[2].pulseGroups[1].slots[1][1];
  idleSlot.slotX = 5;

  // Shrinking from 1024×768 to 800×600 shifts by half the difference, (−112, −84). Ship 2 moves
  // from (1000, 301) to (888, 217) and the torpedo in flight from (600, 300) to (488, 216).
  fullscreen(form, 800, 600, 0);
  EXPECT_EQ(form.Ships[1].x, 512) << "ship 1 is placed by the caller";
  EXPECT_EQ(form.Ships[2].x, 888);
  EXPECT_EQ(form.Ships[2].y, 217);
  EXPECT_EQ(torpedo.slotX, 488);
  EXPECT_EQ(torpedo.slotY, 216);
  EXPECT_EQ(idleSlot.slotX, 5) << "only shots in flight move";

  // Growing back adds (+112, +84), which returns ship 2 exactly to where it started.
  fullscreen(form, 1024, 768, 0);
  EXPECT_EQ(form.Ships[2].x, 1000);
  EXPECT_EQ(form.Ships[2].y, 301);
}

TEST(Fullscreen, CentreAndPanelFollowThePanelPicture) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  ASSERT_EQ(form.ImageListPanel.count(), 38);  // the built-in items only
  // With a 704×161 picture added after the 38 built-in items, the centre lies 161 / 2 = 80 above
  // mid-screen (integer division). The panel starts 704 / 2 = 352 left of the centre and sits
  // flush with the bottom edge.
  form.ImageListPanel.add().picture = Bitmap(704, 161);
  fullscreen(form, 1024, 768, 1);
  EXPECT_EQ(form.CentreX, 512);
  EXPECT_EQ(form.CentreY, 384 - 80);
  EXPECT_EQ(form.PanelLeft, 512 - 352);
  EXPECT_EQ(form.PanelTop, 768 - 161);
}

}  // namespace
}  // namespace vx
