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
  pixelOf_.resize(65536);
  for (std::uint32_t value = 0; value < 65536; ++value) {
    const Rgb565 p = Rgb565(value);
    pixelOf_[value] = std::uint32_t(red565(p)) << redShift | std::uint32_t(green565(p)) << greenShift |
                      std::uint32_t(blue565(p)) << blueShift | opaqueBits;
  }
}

void ScaledBlit::mapSizes(int sourceWidth, int sourceHeight, int width, int height) {
  if (sourceWidth == mappedSourceWidth_ && sourceHeight == mappedSourceHeight_ &&
      int(sourceColumn_.size()) == width && int(sourceRow_.size()) == height) {
    return;
  }
  sourceColumn_ = sampleMap(sourceWidth, width);
  sourceRow_ = sampleMap(sourceHeight, height);
  mappedSourceWidth_ = sourceWidth;
  mappedSourceHeight_ = sourceHeight;
}

void ScaledBlit::draw(const Bitmap& source, std::uint32_t* target, int pitch, const Rect& to) {
  if (source.empty() || to.empty() || pixelOf_.empty()) return;
  mapSizes(source.width(), source.height(), to.width(), to.height());
  const std::uint32_t* pixelOf = pixelOf_.data();
  const int* sourceColumn = sourceColumn_.data();
  const std::size_t rowBytes = std::size_t(to.width()) * sizeof(std::uint32_t);
  const std::uint32_t* previous = nullptr;
  int previousSourceRow = -1;
  for (int y = 0; y < to.height(); ++y) {
    std::uint32_t* out = target + std::ptrdiff_t(to.top + y) * pitch + to.left;
    const int sourceRow = sourceRow_[std::size_t(y)];
    const Rgb565* in = source.row(sourceRow);
    if (sourceRow == previousSourceRow) {
      std::memcpy(out, previous, rowBytes);  // enlarged: the row repeats
    } else if (to.width() == source.width()) {
      for (int x = 0; x < to.width(); ++x) out[x] = pixelOf[in[x]];
    } else {
      for (int x = 0; x < to.width(); ++x) out[x] = pixelOf[in[sourceColumn[x]]];
    }
    previous = out;
    previousSourceRow = sourceRow;
  }
}

}  // namespace vx
