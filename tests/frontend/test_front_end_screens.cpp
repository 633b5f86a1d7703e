/*
 * Runs the front end on the headless game through its event loop, starting at the title (state 1)
 * with the menu timer enabled. The tests follow the intro into the login (state 2) and check that
 * a key skips it. The login must open the credits (state 4) only on a fresh key press. The credits
 * must end the program on time or on a key, deleting the settings file of the logged-in profile.
 * creditLines is checked on its own for exactly two swapped lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "frontend/credits_text.h"
#include "frontend/profile_files.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

using testing::HeadlessGame;

struct FrontEndScreens : ::testing::Test {
  HeadlessGame game;
  TForm1& form = game.form;

  FrontEndScreens() {
    form.FrontEndState = 1;
    form.menutimer.enabled = true;
  }
  // Runs the loop up to the given tick unless the form terminates first; ticks are absolute, so
  // each call continues from where the last one stopped.
  void runUntilTick(long tick) { form.loop.run(tick, [this] { return form.Terminated; }); }
  // Elapsed time on the backend clock, used only in failure messages.
  double seconds() const { return form.backend.nowMs() / 1000.0; }
};

TEST_F(FrontEndScreens, TheIntroHoldsItsCardsThenOpensTheLogin) {
  runUntilTick(590);
  EXPECT_EQ(form.FrontEndState, 1) << "still on the title after " << seconds() << " s";
  runUntilTick(620);
  EXPECT_EQ(form.FrontEndState, 2) << "twenty seconds of cards";
}

TEST_F(FrontEndScreens, AKeySkipsTheIntroAndDoesNotCarryOverToTheLogin) {
  // Esc is pressed at tick 41 and held through tick 60; the login must ignore it until it is
  // released at 61 and pressed again.
  runUntilTick(40);
  form.Input.setKey(Key::Esc, true);
  runUntilTick(41);
  EXPECT_EQ(form.FrontEndState, 2);
  runUntilTick(60);
  EXPECT_EQ(form.FrontEndState, 2) << "Escape still held from the intro leaves the login alone";
  form.Input.setKey(Key::Esc, false);
  runUntilTick(61);
  form.Input.setKey(Key::Esc, true);
  runUntilTick(62);
  EXPECT_EQ(form.FrontEndState, 4) << "a fresh Escape on the login opens the credits";
}

TEST_F(FrontEndScreens, TheCreditsEndTheProgramAndTheReservedProfile) {
  form.FrontEndState = 4;
  form.UserEdit.text = "Mor_52";
  // The file is named after the profile in UserEdit and is written with two lines before the
  // credits start.
  const auto settings = game.userFolder.root / "data/settings/Mor_52settings.dat";
  std::filesystem::create_directories(settings.parent_path());
  std::ofstream(settings) << "1\r\n1\r\n";
  runUntilTick(1300);
  EXPECT_FALSE(form.Terminated) << "still scrolling after " << seconds() << " s";
  runUntilTick(1400);
  EXPECT_TRUE(form.Terminated) << "1500 pixels at one every 30 ms";
  EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(FrontEndScreens, TheCreditsEndOnAKey) {
  form.FrontEndState = 4;
  runUntilTick(10);
  form.Input.setKey(Key::Space, true);
  runUntilTick(11);
  EXPECT_TRUE(form.Terminated);
}

TEST(Credits, TheCreditOrderPutsEitherLeadFirst) {
  const auto first = creditLines(0), second = creditLines(1);
  ASSERT_EQ(first.size(), second.size());
  std::vector<std::size_t> differing;
  for (std::size_t i = 0; i < first.size(); ++i)
    if (first[i].text != second[i].text) differing.push_back(i);
  // Exactly two lines may differ, and each must hold the other order's text, so the two orders
  // swap those two lines and nothing else.
  ASSERT_EQ(differing.size(), 2u);
  EXPECT_EQ(first[differing[0]].text, second[differing[1]].text);
  EXPECT_EQ(first[differing[1]].text, second[differing[0]].text);
}

}  // namespace
}  // namespace vx
