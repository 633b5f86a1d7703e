#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>

namespace vx {

Bitmap::Bitmap(int width, int height, Rgb565 fill) {
  resize(width, height);
  this->fill(fill);
}

void Bitmap::fill(Rgb565 colour) {
  // Clearing the back surface is the most frequent fill: black (and any
  // colour whose two bytes agree) is a plain memset, several times faster
  // than a loop of 16-bit stores.
  if ((colour >> 8) == (colour & 0xFF)) {
    std::memset(pixels_.data(), colour & 0xFF, pixels_.size() * sizeof(Rgb565));
    return;
  }
  std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Bitmap::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  stride_ = (width_ + 1) & ~1;
  pixels_.assign(std::size_t(stride_) * height_, 0);
}

}  // namespace vx
