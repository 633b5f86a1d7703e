#include "platform/sdl/sdl_scaled_blit.h"

#include <cstring>

namespace vx {

namespace {

// Nearest neighbour sampling at pixel centres, so the picture is not shifted.
std::vector<int> sampleMap(int sourceSize, int targetSize) {
  std::vector<int> map(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    map[std::size_t(i)] =
        int((std::int64_t(2 * i + 1) * sourceSize) / (std::int64_t(2) * targetSize));
  }
  return map;
}

}  // namespace

void ScaledBlit::setFormat(int redShift, int greenShift, int blueShift, std::uint32_t opaqueBits) {
  for (int level = 0; level < 32; ++level) {
    red_[std::size_t(level)] = std::uint32_t(red565(Rgb565(level << 11))) << redShift | opaqueBits;
    blue_[std::size_t(level)] = std::uint32_t(blue565(Rgb565(level))) << blueShift;
  }
  for (int level = 0; level < 64; ++level) {
    green_[std::size_t(level)] = std::uint32_t(green565(Rgb565(level << 5))) << greenShift;
  }
}

void ScaledBlit::mapSizes(int sourceWidth, int sourceHeight, int width, int height) {
  if (sourceWidth == mappedSourceWidth_ && sourceHeight == mappedSourceHeight_ &&
      int(sourceColumn_.size()) == width && int(sourceRow_.size()) == height) {
    return;
  }
  sourceColumn_ = sampleMap(sourceWidth, width);
  sourceRow_ = sampleMap(sourceHeight, height);
  converted_.resize(std::size_t(sourceWidth));
  mappedSourceWidth_ = sourceWidth;
  mappedSourceHeight_ = sourceHeight;
}

void ScaledBlit::convertRow(const Rgb565* source, int width) {
  for (int x = 0; x < width; ++x) {
    const Rgb565 p = source[x];
    converted_[std::size_t(x)] = red_[p >> 11] | green_[(p >> 5) & 63] | blue_[p & 31];
  }
}

void ScaledBlit::draw(const Bitmap& source, std::uint32_t* target, int pitch, const Rect& to) {
  if (source.empty() || to.empty()) return;
  mapSizes(source.width(), source.height(), to.width(), to.height());
  const std::size_t rowBytes = std::size_t(to.width()) * sizeof(std::uint32_t);
  const std::uint32_t* previous = nullptr;
  int previousSourceRow = -1;
  for (int y = 0; y < to.height(); ++y) {
    std::uint32_t* out = target + std::ptrdiff_t(to.top + y) * pitch + to.left;
    const int sourceRow = sourceRow_[std::size_t(y)];
    if (sourceRow == previousSourceRow) {
      std::memcpy(out, previous, rowBytes);  // enlarged: the row repeats
    } else {
      convertRow(source.row(sourceRow), source.width());
      for (int x = 0; x < to.width(); ++x)
        out[x] = converted_[std::size_t(sourceColumn_[std::size_t(x)])];
    }
    previous = out;
    previousSourceRow = sourceRow;
  }
}

}  // namespace vx
