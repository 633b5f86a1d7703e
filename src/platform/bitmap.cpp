#include "platform/bitmap.h"

#include <algorithm>

namespace vx {

Bitmap::Bitmap(int width, int height, Rgb565 fill) {
  resize(width, height);
  this->fill(fill);
}

void Bitmap::fill(Rgb565 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Bitmap::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  stride_ = (width_ + 1) & ~1;
  pixels_.assign(std::size_t(stride_) * height_, 0);
}

}  // namespace vx
