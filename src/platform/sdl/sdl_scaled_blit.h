#pragma once
// Shows an RGB565 surface in 32-bit window pixels (red in bits 16-23, green
// 8-15, blue 0-7): our own conversion and nearest-neighbour scaling, several
// times faster than SDL's software renderer scaling a 565 texture.
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/wide_rows.h"

namespace vx {

class ScaledBlit {
 public:
  // The bits (an alpha byte, or 0) every target pixel carries.
  void setOpaqueBits(std::uint32_t opaqueBits) { opaqueBits_ = opaqueBits; }
  // Draws `source` stretched onto `to`; pitch in pixels.
  void draw(const Bitmap& source, std::uint32_t* target, int pitch, const Rect& to);

 private:
  void mapSizes(int sourceWidth, int sourceHeight, int width, int height);

  std::uint32_t opaqueBits_ = 0;
  RowStretch stretch_;
  std::vector<int> sourceRow_;        // by target row
  int mappedSourceHeight_ = 0;
  std::vector<std::uint32_t> wide_;   // a source row widened, before it is stretched
};

}  // namespace vx
