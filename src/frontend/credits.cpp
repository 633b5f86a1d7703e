/*
 * Scrolls the credit lines upward at a rate set by the screen's elapsed time. On the screen's
 * first tick it hides the three edit fields and the cursor. After the full scroll length, or on a
 * skip key, it runs the reserved-name cleanup and ends the program.
 */
#include "frontend/credits.h"

#include "frontend/credits_text.h"
#include "frontend/profile_files.h"
#include "frontend/screen_clock.h"

namespace vx {

namespace {

constexpr TColor kCreditsColour = 16752640;
constexpr int kStartY = 400;
constexpr int kMsPerPixel = 30;
constexpr int kScrollLength = 1500;

// Room each line takes, by its size.
int lineSpacing(int size) { return size * 2; }

void drawCredits(TForm1& form, int scrolled) {
  form.Draw.fill(colors::black);
  Canvas& canvas = form.Draw.canvas();
  canvas.brush.style = BrushStyle::Clear;
  int y = kStartY - scrolled;
  for (const CreditLine& line : creditLines(form.CreditOrder)) {
    // A line is drawn only when it is not blank and is at least partly on screen; it stops being
    // drawn once it lies a full spacing above the top.
    if (y > -lineSpacing(line.size) && y < form.ScreenHeight && !line.text.empty()) {
      canvas.font = {"haettenschweiler", line.size, kCreditsColour, false, false};
      canvas.textOut((form.ScreenWidth - canvas.textWidth(line.text)) / 2, y, line.text);
    }
    y += lineSpacing(line.size);
  }
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
  form.Draw.flip();
}

}  // namespace

void creditsTick(TForm1& form) {
  if (beginScreenTick(form)) {
    form.UserEdit.visible = form.PasswordEdit.visible = form.Edit1.visible = false;
    form.backend.showCursor(false);
  }
  // Screen time divided by 30 gives the pixels scrolled: 3000 gives 100, and at 1500 pixels the
  // credits end.
  const int scrolled = int(screenTime(form) / kMsPerPixel);
  if (scrolled >= kScrollLength || screenSkipKey(form)) {
    reservedNameCleanup(form);
    form.Terminated = true;
    return;
  }
  drawCredits(form, scrolled);
}

}  // namespace vx
