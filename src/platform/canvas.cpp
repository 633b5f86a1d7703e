// The canvas's surface handling, text and direct pixel access; the pen and
// brush shapes are in canvas_shapes.cpp.
#include "platform/canvas.h"

#include "platform/canvas_impl.h"
#include "platform/pixel_ops.h"

namespace vx {

// Detaches first, so retargeting never leaks the previous Cairo context; an empty bitmap leaves
// none, and draw() then returns null.
void CairoView::attach(Bitmap& bitmap) {
  detach();
  if (bitmap.empty()) return;
  // Rows are padded to an even pixel count, so the byte stride meets Cairo's 4-byte rule.
  surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()),
                                                 CAIRO_FORMAT_RGB16_565, bitmap.width(),
                                                 bitmap.height(), bitmap.stride() * 2);
  cr_ = cairo_create(surface_);
  // Set so the next draw() tells Cairo the pixels may have changed.
  pixelsChanged_ = true;
}

void CairoView::detach() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  cairoDrew_ = false;
}

cairo_t* CairoView::draw() {
  if (!cr_) return nullptr;
  // Marking the surface dirty makes Cairo drop anything cached from before direct pixel writes.
  if (pixelsChanged_) cairo_surface_mark_dirty(surface_);
  pixelsChanged_ = false;
  // Records that Cairo drew, so flush() only flushes when needed.
  cairoDrew_ = true;
  return cr_;
}

void CairoView::flush() {
  if (cairoDrew_) cairo_surface_flush(surface_);
  cairoDrew_ = false;
}

// Flushes Cairo's drawing before direct pixel access, then assumes the pixels will be written so
// the next draw() marks them dirty.
void CairoView::handOver() {
  flush();
  pixelsChanged_ = true;
}

Canvas::Canvas(Bitmap& target) : impl_(std::make_unique<Impl>(target)) {}
Canvas::~Canvas() = default;

void Canvas::retarget(Bitmap& target) {
  impl_->target = &target;
  impl_->cairo.attach(target);
}

void Canvas::textOut(int x, int y, std::string_view text) {
  if (!impl_->drawing()) return;
  const SizedFont& sized = impl_->fonts.get(font);
  const TextMask& mask = impl_->texts.get(sized, text);
  Bitmap& pixels = impl_->pixels();
  // A solid brush first fills a box mask.advance wide and one font cell high behind the glyphs.
  if (brush.style == BrushStyle::Solid)
    fillClipped(pixels, {x, y, x + mask.advance, y + sized.cellHeight()}, toRgb565(brush.color));
  drawTextMask(pixels, x, y, mask, toRgb565(font.color));
}

int Canvas::textWidth(std::string_view text) {
  return impl_->texts.get(impl_->fonts.get(font), text).advance;
}

// The height ignores the text and is always the font's cell height.
int Canvas::textHeight(std::string_view) { return impl_->fonts.get(font).cellHeight(); }

void Canvas::fillRect(const Rect& r) {
  if (impl_->drawing() && brush.style == BrushStyle::Solid) fillClipped(impl_->pixels(), r, toRgb565(brush.color));
}

void Canvas::setPixel(int x, int y, TColor colour) {
  if (!impl_->drawing()) return;
  Bitmap& pixels = impl_->pixels();
  // Writes outside the bitmap are ignored.
  if (pixels.contains(x, y)) pixels.at(x, y) = toRgb565(colour);
}

TColor Canvas::pixel(int x, int y) const {
  const Bitmap& pixels = impl_->pixelsToRead();
  // Reads outside the bitmap return black.
  if (!pixels.contains(x, y)) return colors::black;
  const Rgb565 p = pixels.at(x, y);
  return rgbColor(red565(p), green565(p), blue565(p));
}

// Call this before blitting pictures or writing pixels directly, so pending Cairo drawing lands
// first.
void Canvas::release() { impl_->cairo.handOver(); }

}  // namespace vx
