#pragma once
// An RGB565 pixel grid: the back surface and every loaded picture.
#include <cstdint>
#include <vector>

#include "platform/color.h"

namespace vx {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgb565 fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels per row; rows are padded to an even count so Cairo can draw on us.
  int stride() const { return stride_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  Rgb565* row(int y) { return pixels_.data() + std::size_t(y) * stride_; }
  const Rgb565* row(int y) const { return pixels_.data() + std::size_t(y) * stride_; }
  Rgb565& at(int x, int y) { return row(y)[x]; }
  Rgb565 at(int x, int y) const { return row(y)[x]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void fill(Rgb565 colour);
  void resize(int width, int height);  // contents become black
  Rgb565* data() { return pixels_.data(); }
  const Rgb565* data() const { return pixels_.data(); }

  // With drawing off, picture blits and canvas drawing leave the bitmap alone
  // (direct pixel access still works): a battle can run all its logic
  // without paying for a picture nobody looks at.
  void setDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
  bool drawingEnabled() const { return drawingEnabled_; }

 private:
  int width_ = 0, height_ = 0, stride_ = 0;
  bool drawingEnabled_ = true;
  std::vector<Rgb565> pixels_;
};

}  // namespace vx
