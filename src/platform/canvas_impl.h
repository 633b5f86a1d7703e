#pragma once
// What a Canvas keeps between calls; shared by its text and shape halves.
#include <cairo.h>

#include "platform/canvas.h"
#include "platform/font_faces.h"
#include "platform/text_cache.h"

namespace vx {

// Cairo's view of the canvas bitmap. Cairo and direct pixel writes (ours and
// the game's sprites) take turns on the same memory, and Cairo must be told
// whenever the other side has been there: two flags keep that cheap.
class CairoView {
 public:
  CairoView() = default;
  ~CairoView() { detach(); }
  CairoView(const CairoView&) = delete;
  CairoView& operator=(const CairoView&) = delete;

  void attach(Bitmap& bitmap);
  // For path drawing; nullptr while the bitmap is empty.
  cairo_t* draw();
  // Call before the pixels are read directly.
  void flush();
  // Call before the pixels are written directly.
  void handOver();

 private:
  void detach();

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  bool cairoDrew_ = false;      // Cairo may hold unflushed drawing
  bool pixelsChanged_ = true;  // the pixels may have changed behind Cairo's back
};

struct Canvas::Impl {
  explicit Impl(Bitmap& bitmap) : target(&bitmap) { cairo.attach(bitmap); }

  Bitmap& pixels() {
    cairo.handOver();
    return *target;
  }
  const Bitmap& pixelsToRead() {
    cairo.flush();
    return *target;
  }
  // False while the target's drawing is switched off: every drawing call returns at once.
  bool drawing() const { return target->drawingEnabled(); }

  Bitmap* target;
  CairoView cairo;
  FontFaces fonts;
  TextCache texts;
  Point position;
};

}  // namespace vx
