/*
 * Draws a start screen on each call: a black fill, the title logo centred at y 200 and a centred
 * caption at y 560. It then flips the surface and ends the program on Escape.
 */
#include "frontend/placeholder_screen.h"

namespace vx {

namespace {
constexpr int kTitleLogo = 0;
constexpr TColor kCaptionBlue = rgbColor(0, 160, 255);
}  // namespace

void drawPlaceholderScreen(TForm1& form) {
  // With no drawable surface the whole call returns at once, so Escape is not read either.
  if (!form.Draw.canDraw()) return;
  form.Draw.fill(colors::black);
  const PictureItem& logo = form.ImageListPanel[kTitleLogo];
  // Centred by the logo picture's own width against ScreenWidth.
  logo.draw(form.Draw.surface(), (form.ScreenWidth - logo.picture.width()) / 2, 200, 0);

  Canvas& canvas = form.Draw.canvas();
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"haettenschweiler", 20, kCaptionBlue, false, false};
  const std::string line = "Fleet command is being refitted.   Press Esc to leave.";
  canvas.textOut((form.ScreenWidth - canvas.textWidth(line)) / 2, 560, line);
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
  form.Draw.flip();

  if (form.Input.key(Key::Esc)) form.Terminated = true;
}

}  // namespace vx
