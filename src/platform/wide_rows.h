#pragma once
// Rows of 32-bit pixels (window surfaces, cairo's RGB24 images) made many at
// a time: the present converts and stretches about a million pixels a frame,
// so one table look-up or one scattered read per pixel costs more than the
// whole battle drawing.
#include <cstdint>
#include <vector>

#include "platform/color.h"

namespace vx {

// Rows bound for memory another process reads next (a window surface the
// display server copies) are best streamed past the caches: the server then
// finds them in memory instead of in this core's cache. Streaming needs an
// aligned row; others are stored through the cache.
enum class RowStore { Cached, Streamed };

// 565 pixels as 32-bit window pixels, red in bits 16-23, green 8-15, blue
// 0-7, each channel widened exactly as red565() and friends do; `opaqueBits`
// (an alpha byte, or 0) is set in every pixel.
void widenRow(const Rgb565* in, std::uint32_t* out, int count, std::uint32_t opaqueBits,
              RowStore store = RowStore::Cached);
// Streamed rows reach memory in order with everything stored before them:
// call before handing them on.
void finishStreamedRows();

// Nearest-neighbour stretch of one row to another width, sampling at pixel
// centres so the picture is not shifted.
class RowStretch {
 public:
  // Extra pixels `apply` may read past the end of its input row.
  static constexpr int kReadsPast = 8;

  RowStretch() = default;
  RowStretch(int sourceWidth, int targetWidth);

  int sourceWidth() const { return sourceWidth_; }
  int targetWidth() const { return int(column_.size()); }
  // The source pixel each target pixel takes, for a whole axis.
  static std::vector<int> sampleMap(int sourceSize, int targetSize);

  // out[x] = in[column of x]; `in` holds sourceWidth() + kReadsPast pixels.
  void apply(const std::uint32_t* in, std::uint32_t* out, RowStore store = RowStore::Cached) const;

 private:
  int sourceWidth_ = 0;
  std::vector<int> column_;  // source column of every target column
  // Eight target columns at a time, where the processor can gather them in
  // one instruction: the first source column of each block and each
  // column's place from there (enlarging keeps that under eight).
  std::vector<int> blockStart_;
  std::vector<std::int32_t> blockPick_;
};

}  // namespace vx
