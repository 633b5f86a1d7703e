#pragma once
// The display component: a back surface of 1024 x 768 or 800 x 600 that we own,
// its canvas, and the flip that shows it.
#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace vx {

class Display {
 public:
  explicit Display(Backend& backend);

  // The full-screen mode switch: only the surface size changes.
  void setMode(int width, int height);
  int width() const { return surface_.width(); }
  int height() const { return surface_.height(); }

  bool canDraw() const { return !surface_.empty(); }
  void fill(TColor colour);
  void flip();

  // Drawing off keeps the surface and its size (canDraw stays true), but
  // fills, flips, picture blits and canvas drawing on it return at once.
  void setDrawingEnabled(bool enabled) { surface_.setDrawingEnabled(enabled); }
  bool drawingEnabled() const { return surface_.drawingEnabled(); }

  Bitmap& surface() { return surface_; }
  const Bitmap& surface() const { return surface_; }
  Canvas& canvas() { return canvas_; }

 private:
  Backend* backend_;
  Bitmap surface_;
  Canvas canvas_;
};

}  // namespace vx
