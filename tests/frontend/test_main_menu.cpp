// The main menu as the player meets it: ranks, buttons and their hit areas,
// the two settings, the tabs and the ship strip, judged by state and pixels.
#include <gtest/gtest.h>

#include <string>

#include "assets/ship_catalogue.h"
#include "frontend/fleet_setup.h"
#include "frontend/info_panel.h"
#include "frontend/rank_table.h"
#include "menu_fixture.h"
#include "platform/text_file.h"
#include "ships/prestige_price.h"

namespace vx::testing {
namespace {

// Tabs start at x 150 and are 102 wide, so the centre is 51 further in. For example, tab 7 gives
// 150 + 714 + 51 = 915, and tab 1 gives 303.
constexpr int tabCentreX(int tab) { return 150 + tab * 102 + 51; }
constexpr int kTabCentreY = 56;
// The strip of eight previews starts at x 232; each is 70 wide, from y 200.
constexpr int entryCentreX(int k) { return 232 + k * 70 + 35; }
// This row lies 25 below the strip's top at y 200, so clicks here land inside the previews and on
// the arrows beside them.
constexpr int kEntryCentreY = 225;
// The band around the preview strip where the red rings of ships dearer than the prestige are
// counted.
const Rect kStripBand{200, 190, 830, 262};
// The info panel's text area. Refusals are counted here as red pixels and group texts as bluish
// ones.
const Rect kInfoText{605, 340, 970, 625};

// Cases sit on both sides of each threshold, e.g. 19999 and 20000, or 209999 and 210000. Even a
// negative prestige is an Ensign. At Commodore the insignia item moves from 42 to 43 and the
// pattern count starts again at 0.
TEST(RankTable, ThresholdsChooseTitleAndInsignia) {
  const struct {
    int prestige;
    std::string_view title;
    int item, pattern;
  } kCases[] = {
      {-50, "Ensign", 42, 0},           {19999, "Ensign", 42, 0},      {20000, "Lieutenant Jr. Grade", 42, 1},
      {130000, "Captain", 42, 5},       {209999, "Captain", 42, 5},    {210000, "Commodore", 43, 0},
      {499999, "Commodore", 43, 0},     {500000, "Rear Admiral", 43, 1}, {3999999, "Admiral", 43, 3},
      {4000000, "Fleet Admiral", 43, 4},
  };
  for (const auto& c : kCases) {
    const Rank& rank = rankFor(c.prestige);
    EXPECT_EQ(rank.title, c.title) << c.prestige;
    EXPECT_EQ(rank.insigniaItem, c.item) << c.prestige;
    EXPECT_EQ(rank.insigniaPattern, c.pattern) << c.prestige;
  }
}

// Exactly 500000 is still refused. The refusal keeps group 0, writes kOnlyAdmirals, plays
// "Notavailable" once and draws in red.
TEST_F(MainMenu, SpecialTabRefusesARearAdmiralOfExactlyFiveHundredThousand) {
  form.StandingPrestige = 500000;
  clickAt(tabCentreX(7), kTabCentreY);
  EXPECT_EQ(form.SelectedGroup, 0);
  EXPECT_EQ(form.TextLines[1], kOnlyAdmirals);
  EXPECT_EQ(played("Notavailable"), 1);
  EXPECT_GT(countPixels(kInfoText, isRed), 50) << "refusals are written in red";

  // One more point opens the tab and selects ship 65. TextLines[1] still holds the earlier
  // refusal, because this tab writes no text of its own.
  form.StandingPrestige = 500001;
  clickAt(tabCentreX(7), kTabCentreY);
  EXPECT_EQ(form.SelectedGroup, 7);
  EXPECT_EQ(form.SelectedShip, 65);
  EXPECT_EQ(form.TextLines[1], kOnlyAdmirals) << "the special tab has no group text";
}

// Tab 1 selects ship 41 and copies kharesh.txt into the panel. The copied text ends with a "#"
// line at TextLineCount and is drawn bluish, never red.
TEST_F(MainMenu, FactionTabShowsItsGroupTextAndFirstShip) {
  clickAt(tabCentreX(1), kTabCentreY);
  EXPECT_EQ(form.SelectedGroup, 1);
  EXPECT_EQ(form.SelectedShip, 41);
  TextReader file = TextReader::open(form.files, "\\data\\menu\\kharesh\\kharesh.txt");
  EXPECT_EQ(form.TextLines[1], file.readLine());
  EXPECT_EQ(form.TextLines[form.TextLineCount], "#");
  EXPECT_EQ(countPixels(kInfoText, isRed), 0);
  EXPECT_GT(countPixels(kInfoText, [](int r, int, int b) { return b > 120 && r < 120; }), 50);
}

// The probes come in pairs across each edge: x 1/2 and 127/128 at the sides of the mode column, y
// 374/375 above add, 411/412 below target, 415 for remove, and 451/452 below autotarget. The
// existing comment explains why fleets are set up first.
TEST_F(MainMenu, ButtonsAnswerInsideTheirOpenHitAreasOnly) {
  setUpFleets(form, {5}, {13});  // an empty map always falls back to add mode
  const struct {
    int x, y;
    int mode;  // the mode button hit, 0 none
  } kProbes[] = {
      {2, 395, 2},  {1, 395, 0},  {127, 411, 2}, {128, 411, 0}, {60, 412, 0},
      {60, 415, 3}, {60, 451, 4}, {60, 452, 0},  {60, 375, 1},  {60, 374, 0},
  };
  for (const auto& probe : kProbes) {
    // Each probe starts from a mode other than the one it expects to hit. A hit then always
    // changes SetupMode, and a miss leaves the start value.
    const byte start = probe.mode == 4 ? 1 : 4;
    form.SetupMode = start;
    clickAt(probe.x, probe.y);
    EXPECT_EQ(form.SetupMode, probe.mode ? probe.mode : start) << probe.x << ", " << probe.y;
  }
  // A right click in mode 4 steps on to mode 1.
  form.SetupMode = 4;
  form.RightClick = 1;
  tick();
  EXPECT_EQ(form.SetupMode, 1) << "the mode cycle wraps";

  // These edges bound the effects button: x from 20 to 175 and y up to 751. Each click that lands
  // inside steps EffectsLevel.
  const struct {
    int x, y;
    bool steps;
  } kEffectsEdges[] = {{20, 736, true}, {19, 736, false}, {175, 751, true}, {176, 751, false}, {100, 752, false}};
  for (const auto& edge : kEffectsEdges) {
    const int before = form.EffectsLevel;
    clickAt(edge.x, edge.y);
    EXPECT_EQ(form.EffectsLevel != before, edge.steps) << edge.x << ", " << edge.y;
  }
}

// Effects cycle 0→1→2→3→0 and rewrite the panel at once, with 2, 4, 4 and then 1 lines. At level 0
// the single line says all effects are off.
TEST_F(MainMenu, SettingsStepAndWrapTakingEffectAtOnce) {
  form.EffectsLevel = 0;
  const struct {
    int level, lines;
  } kEffects[] = {{1, 2}, {2, 4}, {3, 4}, {0, 1}};
  for (const auto& step : kEffects) {
    clickAt(100, 740);
    EXPECT_EQ(form.EffectsLevel, step.level);
    EXPECT_EQ(form.TextLineCount, step.lines);
  }
  EXPECT_EQ(form.TextLines[1], "All effects are deactivated.");

  // Sound cycles 0→4→0. Attenuation falls by 500 a level from 2000 at level 1. Level 0 turns
  // SoundOn off and keeps the last attenuation of 500.
  form.SoundLevel = 0;
  const struct {
    int level;
    byte on;
    int attenuation;
  } kSounds[] = {{1, 1, 2000}, {2, 1, 1500}, {3, 1, 1000}, {4, 1, 500}, {0, 0, 500}};
  for (const auto& step : kSounds) {
    clickAt(280, 740);
    EXPECT_EQ(form.SoundLevel, step.level);
    EXPECT_EQ(form.SoundOn, step.on);
    EXPECT_EQ(form.SoundAttenuation, step.attenuation);
  }
}

// At prestige 0 every preview is dearer and ringed, giving over 400 red pixels. At 100000000 fewer
// than a tenth of those remain.
TEST_F(MainMenu, StripRingsShipsDearerThanThePrestigeInRed) {
  form.Prestige = 0;
  tick();
  const int ringed = countPixels(kStripBand, isRed);
  form.Prestige = 100000000;
  tick();
  const int affordable = countPixels(kStripBand, isRed);
  EXPECT_GT(ringed, 400);
  EXPECT_LT(affordable * 10, ringed);
}

TEST_F(MainMenu, ClickingAShipSelectsItAndShowsItsDescriptionWithCost) {
  form.SetupMode = 3;
  clickAt(entryCentreX(1), kEntryCentreY);
  EXPECT_EQ(form.SelectedShip, 1);
  EXPECT_EQ(form.SetupMode, 1);
  EXPECT_EQ(played("Beep"), 1);
  TextReader file = TextReader::open(form.files, descriptionPath(1));
  EXPECT_EQ(form.TextLines[1], file.readLine());
  EXPECT_EQ(form.TextLines[2], file.readLine());
  EXPECT_EQ(form.TextLines[3], "Prestige cost : " + std::to_string(nactiprestige(form.files, 1)));
  EXPECT_EQ(form.TextLines[4], file.readLine());
}

// Concord has 22 ships and shows 8 at a time, so the offset steps 7 → 14 and stops at 14 = 22 − 8.
// Preview 7 at offset 14 is then ship 21.
TEST_F(MainMenu, StripArrowsScrollBySevenWithinTheHiddenEntries) {
  const int rightArrowX = 802, leftArrowX = 222;
  for (int expected : {7, 14, 14}) {
    clickAt(rightArrowX, kEntryCentreY);
    EXPECT_EQ(form.StripOffset, expected);
  }
  clickAt(entryCentreX(7), kEntryCentreY);
  EXPECT_EQ(form.SelectedShip, 21) << "the last Concord ship can be reached";
  clickAt(leftArrowX, kEntryCentreY);
  EXPECT_EQ(form.StripOffset, 7);

  clickAt(tabCentreX(1), kTabCentreY);  // Kharesh: ten ships
  clickAt(rightArrowX, kEntryCentreY);
  // Ten Kharesh ships allow at most 10 − 8 = 2 as the offset. Preview 7 is then 41 + 2 + 7 = ship
  // 50.
  EXPECT_EQ(form.StripOffset, 2);
  clickAt(entryCentreX(7), kEntryCentreY);
  EXPECT_EQ(form.SelectedShip, 50);
}

}  // namespace
}  // namespace vx::testing
