/*
 * Keeps the menu's info panel as up to 60 numbered lines with a top offset. It fills them from
 * line lists or text files, scrolls them by click areas and the wheel, and draws the visible rows
 * with a scroll bar. Every fill resets the top to 0 and clears StatisticsShown. The whole panel is
 * red when its first line is a known refusal.
 */
#include "frontend/info_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/hit_area.h"
#include "frontend/menu_layout.h"
#include "platform/data_error.h"
#include "platform/text_file.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kCapacity = 60;  // TextLines[1..60]
constexpr TColor kTextColour = 11161680;
constexpr TColor kRefusalColour = colors::red;

// The scroll rules count a window of 19 lines and stop with line 39 on top.
constexpr int kScrollWindow = 19;
constexpr int kLowestTop = 38;
constexpr int kScrollStep = 3;
constexpr int kWheelUnitsPerLine = 40;
constexpr HitArea kScrollUpArea{601, menu::kScreenWidth, 331, 499};
constexpr HitArea kScrollDownArea{601, menu::kScreenWidth, 501, 629};

// The frame leaves room for 18 of the panel's 20 rows; the closing "#" line
// is never drawn, so at the lowest scroll the last text line still shows.
constexpr int kShownRows = menu::kInfoInterior.height / menu::kInfoLinePitch;
static_assert(kShownRows == 18 && kShownRows <= menu::kInfoLineCount);

constexpr TColor kScrollTrackColour = rgbColor(18, 28, 52);
constexpr TColor kScrollThumbColour = kTextColour;

void clickScroll(TForm1& form) {
  if (!form.LeftClick) return;
  // Clicks step by three; from 3 the top goes to 0 and no lower.
  if (kScrollUpArea.contains(form.MouseX, form.MouseY) && form.TextTop > 2) form.TextTop -= kScrollStep;
  // With 25 lines, top 3 steps to 6 because 3 + 19 < 25, then stops because 6 + 19 is not.
  if (kScrollDownArea.contains(form.MouseX, form.MouseY) && form.TextTop < kLowestTop &&
      form.TextTop + kScrollWindow < form.TextLineCount)
    form.TextTop += kScrollStep;
}

void wheelScroll(TForm1& form) {
  if (form.WheelDelta == 0) return;
  // Each 40 wheel units move one line, rounded. Delta 120 at top 10 gives 7, but with 12 lines the
  // end limit 12 - 19 pulls it below 0 and the clamp gives 0. A top under 3 snaps to 0.
  int top = form.TextTop - roundToInt(double(form.WheelDelta) / kWheelUnitsPerLine);
  top = std::min(top, form.TextLineCount - kScrollWindow);
  top = std::clamp(top, 0, kLowestTop);
  form.TextTop = top < kScrollStep ? 0 : top;
  form.WheelDelta = 0;
}

void drawLines(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  const TColor colour = isRefusalMessage(form.TextLines[1]) ? kRefusalColour : kTextColour;
  canvas.font = {"default", 9, colour, false, false};
  canvas.brush.style = BrushStyle::Clear;
  for (int row = 0; row < kShownRows; ++row) {
    // Lines are numbered from 1, so row r shows line TextTop + 1 + r; blank and "#" lines leave
    // their row empty.
    const int line = form.TextTop + 1 + row;
    if (line < 1 || line > kCapacity) continue;
    const std::string& text = form.TextLines[line];
    if (text.empty() || text == "#") continue;
    canvas.textOut(menu::kInfoText.x, menu::kInfoText.y + row * menu::kInfoLinePitch, text);
  }
  canvas.brush.style = BrushStyle::Solid;
}

void drawScrollBar(TForm1& form) {
  const menu::Place& bar = menu::kInfoScrollBar;
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {kScrollTrackColour, BrushStyle::Solid};
  canvas.fillRect({bar.x, bar.y, bar.right(), bar.bottom()});
  // With no lines only the track is drawn, so the divisions below never see a zero count.
  if (form.TextLineCount <= 0) return;
  // The thumb spans 19/lines of the bar and starts TextTop/lines down it: for a 100-pixel bar, 38
  // lines and top 19 give height 50 and offset 50.
  const int height = std::min(roundToInt(double(kScrollWindow) / form.TextLineCount * bar.height), bar.height);
  const int offset = std::clamp(roundToInt(double(form.TextTop) / form.TextLineCount * bar.height), 0,
                                bar.height - height);
  canvas.brush.color = kScrollThumbColour;
  canvas.fillRect({bar.x + 2, bar.y + offset, bar.right() - 2, bar.y + offset + height});
}

}  // namespace

bool isRefusalMessage(const std::string& firstLine) {
  constexpr std::array kRefusals = {kNotEnoughPrestigeToPlay, kNotEnoughPrestigeToAdd, kNoMoreStarbases,
                                    kOnlyAdmirals,            kBattleCannotBeLoaded,   kBattleNameCannotBeUsed,
                                    kBattleCannotBeSaved};
  return std::ranges::find(kRefusals, std::string_view(firstLine)) != kRefusals.end();
}

void showInfoLines(TForm1& form, std::initializer_list<std::string> lines) {
  showInfoLines(form, std::vector<std::string>(lines));
}

void showInfoLines(TForm1& form, const std::vector<std::string>& lines) {
  // Every line is cleared first, so nothing from a longer earlier fill remains; lines past 60 are
  // dropped.
  for (std::string& line : form.TextLines) line.clear();
  const int count = std::min(int(lines.size()), kCapacity);
  for (int i = 0; i < count; ++i) form.TextLines[i + 1] = lines[std::size_t(i)];
  form.TextLineCount = count;
  form.TextTop = 0;
  form.StatisticsShown = 0;
}

std::vector<std::string> readInfoText(const DataTree& files, std::string_view gamePath, int limit) {
  TextReader in = TextReader::open(files, gamePath);
  std::vector<std::string> lines;
  // Reading stops at the limit or at end of file, or after keeping the "#" line.
  while (int(lines.size()) < limit && !in.eof()) {
    lines.push_back(in.readLine());
    if (lines.back() == "#") break;
  }
  return lines;
}

void showInfoText(TForm1& form, const std::function<std::vector<std::string>()>& read) {
  try {
    showInfoLines(form, read());
  } catch (const DataError& error) {
    showInfoLines(form, {"This text cannot be shown:", error.what()});
  }
}

void scrollInfoPanel(TForm1& form) {
  clickScroll(form);
  wheelScroll(form);
}

void drawInfoPanel(TForm1& form) {
  drawLines(form);
  drawScrollBar(form);
  form.Draw.canvas().release();
}


}  // namespace vx
