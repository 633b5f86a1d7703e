/*
 * Owns the back surface and its canvas. Fill and flip release the canvas before writing or
 * presenting the pixels directly, and return at once while drawing is off.
 */
#include "platform/display.h"

namespace vx {

Display::Display(Backend& backend) : backend_(&backend), canvas_(surface_) {}

void Display::setMode(int width, int height) {
  surface_.resize(width, height);
  canvas_.retarget(surface_);  // the old pixel memory is gone
}

void Display::fill(TColor colour) {
  if (!drawingEnabled()) return;
  canvas_.release();
  surface_.fill(toRgb565(colour));
}

void Display::flip() {
  if (!drawingEnabled()) return;
  canvas_.release();
  backend_->present(surface_);
}

}  // namespace vx
