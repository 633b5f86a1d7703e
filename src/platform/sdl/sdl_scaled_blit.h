#pragma once
// Shows an RGB565 surface in 32-bit window pixels: our own conversion and
// nearest-neighbour scaling, several times faster than SDL's software
// renderer scaling a 565 texture.
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace vx {

class ScaledBlit {
 public:
  // Where each 8-bit channel sits in a target pixel, and the bits (alpha)
  // every pixel carries.
  void setFormat(int redShift, int greenShift, int blueShift, std::uint32_t opaqueBits);
  // Draws `source` stretched onto `to`; pitch in pixels.
  void draw(const Bitmap& source, std::uint32_t* target, int pitch, const Rect& to);

 private:
  void mapSizes(int sourceWidth, int sourceHeight, int width, int height);

  // Every 565 value's target pixel: one look-up a pixel, the table (256 KiB)
  // stays in the cache.
  std::vector<std::uint32_t> pixelOf_;
  std::vector<int> sourceColumn_;  // by target column
  std::vector<int> sourceRow_;     // by target row
  int mappedSourceWidth_ = 0;
  int mappedSourceHeight_ = 0;
};

}  // namespace vx
