#include <array>
#include <optional>
#include <utility>

#include "ships/ship_events_steps.h"

namespace vx {

namespace {

constexpr int kShownTicks = 200;

// Left edge of the lines by HUD mode; the third mode shows no lines.
std::optional<int> linesLeft(int hudMode) {
  switch (hudMode) {
    case 1:
      return 10;
    case 2:
      return 115;
    default:
      return std::nullopt;
  }
}

// How far above the panel each shown line starts: newest, middle, oldest.
constexpr std::array<int, 3> kLineRise = {25, 45, 65};

}  // namespace

void advanceReportLines(TForm1& form) {
  ReportLog& lines = form.ReportLines;
  Array1<int, 3>& timers = form.ReportTimers;
  if (!lines[4].empty()) {
    lines[3] = std::move(lines[2]);
    lines[2] = std::move(lines[1]);
    lines[1] = std::move(lines[4]);
    lines[4].clear();
    timers[3] = timers[2];
    timers[2] = timers[1];
    timers[1] = kShownTicks;
  }
  for (int i = 1; i <= 3; ++i)
    if (timers[i] > 0 && --timers[i] == 0) lines[i].clear();
}

void drawReportLines(TForm1& form) {
  const std::optional<int> left = linesLeft(form.HudMode);
  if (!left) return;
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font.color = colors::white;
  for (int i = 3; i >= 1; --i)
    canvas.textOut(*left, form.PanelTop - kLineRise[std::size_t(i - 1)], form.ReportLines[i]);
  canvas.release();
}

}  // namespace vx
