#include "frontend/statistics_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/info_panel.h"
#include "frontend/menu_status.h"
#include "frontend/profile_files.h"
#include "frontend/rank_table.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kLineCount = 34;
constexpr int kTitleLine = 4, kPrestigeLine = 6, kFirstEntryLine = 8;
constexpr int kTitleColumns = 40;  // the title ends at this column, under the insignia
constexpr int kInsigniaX = 744, kInsigniaY = 347;

// An average over the battles that counted: StatTotals[sum] and [count].
struct Average {
  std::string_view label;
  int sum, count;
};
constexpr std::array<Average, 4> kAverages = {{
    {"Overall evasive manoeuvres effectivity : ", 1, 2},
    {"Overall torpedo fire effectivity : ", 3, 4},
    {"Overall pulse fire effectivity : ", 5, 6},
    {"Overall shield useage effectivity : ", 7, 8},
}};
struct Count {
  std::string_view label;
  int total;
};
constexpr std::array<Count, 5> kCounts = {{
    {"Number of won games : ", 9},
    {"Number of lost games : ", 10},
    {"Number of retreats : ", 11},
    {"Number of destroyed ships : ", 12},
    {"Number of lost ships : ", 13},
}};

std::string percentage(int sum, int count) {
  // This is the rounded mean. For example, a sum of 1234 over 5 battles is 246.8, shown as 247%.
  // With no counted battles the value line stays empty instead of dividing by zero.
  return count == 0 ? "" : std::to_string(roundToInt(double(sum) / count)) + "%";
}

std::string rightAligned(std::string_view text, int columns) {
  // Pads with spaces so the text ends at the given column. Text longer than that is returned
  // unpadded.
  return std::string(std::size_t(std::max(columns - int(text.size()), 0)), ' ') + std::string(text);
}

}  // namespace

std::vector<std::string> statisticsLines(const TForm1& form) {
  std::vector<std::string> lines(kLineCount);
  // Line numbers start at 1, so line(n) is element n - 1.
  const auto line = [&](int number) -> std::string& { return lines[std::size_t(number - 1)]; };
  line(kTitleLine) = rightAligned(rankFor(form.StandingPrestige).title, kTitleColumns);
  line(kPrestigeLine) = "Prestige : " + std::to_string(form.StandingPrestige);
  int at = kFirstEntryLine;
  for (const Average& average : kAverages) {
    line(at) = std::string(average.label);
    line(at + 1) = percentage(form.StatTotals[average.sum], form.StatTotals[average.count]);
    at += 3;
  }
  for (const Count& count : kCounts) {
    line(at) = std::string(count.label);
    line(at + 1) = std::to_string(form.StatTotals[count.total]);
    at += 3;
  }
  return lines;
}

void showStatistics(TForm1& form) {
  readStatistics(form);
  showInfoLines(form, statisticsLines(form));
  form.StatisticsShown = 1;
}

void drawStatisticsInsignia(TForm1& form) {
  // The insignia is drawn only while the page is shown and TextTop is 0.
  if (form.StatisticsShown && form.TextTop == 0) drawRankInsignia(form, kInsigniaX, kInsigniaY);
}

}  // namespace vx
