/*
 * Builds the main form from its backend and data trees and stores the display's mouse events in
 * fields the game reads. The constructor sets the display to the screen size and adds the menu
 * timer, then the battle timer, to the loop.
 */
#include "state/form.h"

namespace vx {

TForm1::TForm1(Backend& backend, DataTree files, DataTree userFiles, std::optional<std::uint32_t> seedOverride,
               std::shared_ptr<SharedAssets> shared)
    : backend(backend),
      files(std::move(files)),
      userFiles(std::move(userFiles)),
      seedOverride(seedOverride),
      shared(std::move(shared)),
      Draw(backend),
      loop(backend, Input, *this),
      DXWaveList1(backend.audio()) {
  Draw.setMode(ScreenWidth, ScreenHeight);
  loop.add(menutimer);
  loop.add(Timer);
}

void TForm1::DrawMouseMove(int x, int y) {
  if (Timer.enabled) return;  // the battle reads no mouse
  MouseX = x;
  MouseY = y;
}

void TForm1::DrawMouseDown(MouseButton button) {
  if (button == MouseButton::Left) LeftClick = 1;
  if (button == MouseButton::Right) RightClick = 1;
}

void TForm1::DrawMouseWheel(int delta) { WheelDelta = delta; }

}  // namespace vx
