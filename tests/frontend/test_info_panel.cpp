// The info panel: scrolling by click and wheel, red refusals, and the
// statistics view with its insignia.
#include <gtest/gtest.h>

#include <string>

#include "frontend/info_panel.h"
#include "frontend/rank_table.h"
#include "frontend/statistics_view.h"
#include "menu_fixture.h"

namespace vx::testing {
namespace {

// Adds fill, which clears the panel through showInfoLines and then writes lineCount numbered lines
// starting at index 1.
class InfoPanel : public MainMenu {
 protected:
  void fill(int lineCount) {
    showInfoLines(form, {});
    for (int i = 1; i <= lineCount; ++i) form.TextLines[i] = "line " + std::to_string(i);
    form.TextLineCount = lineCount;
  }
};

TEST_F(InfoPanel, WheelScrollsWithinTheTextAndSnapsTheFirstLinesToTheTop) {
  const struct {
    // Each row gives the line count, the starting top line, the wheel delta and the expected top.
    // For example, 40 lines from 0 by -120 go to 3, and by -1200 they stop at 21. Sixty lines stop
    // at 38, 21 or fewer lines never move, -100 leaves the top alone, and 40 lines from 3 by +40
    // snap to 0.
    int lines, top, delta, expected;
  } kCases[] = {
      {40, 0, -120, 3},   {40, 0, -1200, 21}, {60, 0, -4000, 38}, {21, 0, -120, 0}, {10, 0, -120, 0},
      {40, 6, 120, 3},    {40, 3, 40, 0},     {40, 5, 0, 5},      {40, 0, -100, 0}, {40, 9, 1000, 0},
  };
  for (const auto& c : kCases) {
    fill(c.lines);
    form.TextTop = c.top;
    form.WheelDelta = c.delta;
    scrollInfoPanel(form);
    EXPECT_EQ(form.TextTop, c.expected) << c.lines << " lines from " << c.top << " by " << c.delta;
    // Each call consumes the delta, so it must read 0 afterwards.
    EXPECT_EQ(form.WheelDelta, 0);
  }
}

TEST_F(InfoPanel, ClicksScrollThreeLinesWhileTextRemains) {
  const struct {
    // At x 700, a click from y 520 to 629 scrolls down by 3 and one at y 400 scrolls up by 3; x
    // 600 and y 500, 330 or 630 do nothing. Going down stops at top 21 for 40 lines and at 38 for
    // 60 lines, but top 20 still moves to 23.
    int lines, top, x, y, expected;
  } kCases[] = {
      {40, 0, 700, 520, 3},  {40, 3, 700, 400, 0},   {40, 2, 700, 400, 2},  {40, 21, 700, 520, 21},
      {40, 20, 700, 520, 23}, {60, 37, 700, 520, 40}, {60, 38, 700, 520, 38}, {40, 0, 700, 500, 0},
      {40, 0, 600, 520, 0},  {40, 3, 700, 330, 3},   {40, 0, 700, 629, 3},  {40, 0, 700, 630, 0},
  };
  for (const auto& c : kCases) {
    fill(c.lines);
    form.TextTop = c.top;
    form.MouseX = c.x;
    form.MouseY = c.y;
    form.LeftClick = 1;
    scrollInfoPanel(form);
    EXPECT_EQ(form.TextTop, c.expected) << c.lines << " lines from " << c.top << " at " << c.x << ", " << c.y;
  }
}

TEST(RefusalMessages, AreTheFourBudgetStarbaseAndRankRefusals) {
  // All four refusal constants must be recognised, while an ordinary prompt and the price line
  // shown after a refusal must not.
  for (std::string_view message : {kNotEnoughPrestigeToPlay, kNotEnoughPrestigeToAdd, kNoMoreStarbases, kOnlyAdmirals})
    EXPECT_TRUE(isRefusalMessage(std::string(message))) << message;
  EXPECT_FALSE(isRefusalMessage("Add ships onto the map"));
  EXPECT_FALSE(isRefusalMessage("Required prestige : 500"));
}

TEST_F(InfoPanel, StatisticsAverageTheBattlesThatCounted) {
  form.StandingPrestige = 20000;
  // The thirteen totals fill StatTotals from index 1 to 13.
  const int totals[13] = {250, 3, 5, 2, 0, 0, 300, 4, 7, 2, 1, 19, 4};
  for (int i = 1; i <= 13; ++i) form.StatTotals[i] = totals[i - 1];
  const auto lines = statisticsLines(form);
  ASSERT_EQ(lines.size(), 34u);
  // The rank title is right-aligned after leading blanks: its first non-blank position plus the
  // title's length reaches the end of the line.
  EXPECT_EQ(lines[3].find_first_not_of(' ') + std::string("Lieutenant Jr. Grade").size(), lines[3].size());
  EXPECT_GT(lines[3].find_first_not_of(' '), 0u) << "the title is pushed right by blanks";
  EXPECT_EQ(lines[5], "Prestige : 20000");
  const struct {
    int line;
    std::string text;
  } kExpected[] = {
      {8, "Overall evasive manoeuvres effectivity : "}, {9, "83%"},
      {11, "Overall torpedo fire effectivity : "},      {12, "2%"},  // 2.5 rounds to even
      {14, "Overall pulse fire effectivity : "},        {15, ""},    // no battle counted
      {18, "75%"},                                      {20, "Number of won games : "},
      {21, "7"},                                        {32, "Number of lost ships : "},
      {33, "4"},                                        {34, ""},
  };
  // kExpected numbers lines from 1, so each one is read at index line - 1.
  for (const auto& e : kExpected) EXPECT_EQ(lines[std::size_t(e.line - 1)], e.text) << "line " << e.line;
}

TEST_F(InfoPanel, StatisticsShowTheInsigniaOnlyFromTheTop) {
  form.StandingPrestige = 600000;
  // The insignia picture and its pattern cell come from the rank table entry for the standing
  // prestige.
  const Rank& rank = rankFor(form.StandingPrestige);
  const PictureItem& insignia = form.ImageListPanel[rank.insigniaItem];
  const Rect cell = insignia.patternRect(rank.insigniaPattern);
  const auto insigniaShown = [&] {
    int differing = 0, painted = 0;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        const Rgb565 p = insignia.picture.at(cell.left + x, cell.top + y);
        // Pixels of value 0 in the insignia are skipped; every other pixel must appear unchanged
        // on the drawn surface at offset (744, 347).
        if (p == 0) continue;
        ++painted;
        differing += form.Draw.surface().at(744 + x, 347 + y) != p;
      }
    // Requiring painted > 0 keeps an empty cell from counting as shown.
    return painted > 0 && differing == 0;
  };
  showInfoLines(form, statisticsLines(form));  // as the stats button shows it, without the profile files
  form.StatisticsShown = 1;
  tick();
  EXPECT_TRUE(insigniaShown());
  // Scrolling down three lines must hide the insignia, and so must replacing the statistics with
  // other text.
  form.TextTop = 3;
  tick();
  EXPECT_FALSE(insigniaShown());
  showInfoLines(form, {"Another text"});
  tick();
  EXPECT_FALSE(insigniaShown());
}

}  // namespace
}  // namespace vx::testing
