#include "platform/sdl/sdl_scaled_blit.h"

namespace vx {

void ScaledBlit::mapSizes(int sourceWidth, int sourceHeight, int width, int height) {
  if (sourceWidth == stretch_.sourceWidth() && width == stretch_.targetWidth() &&
      sourceHeight == mappedSourceHeight_ && int(sourceRow_.size()) == height) {
    return;
  }
  stretch_ = RowStretch(sourceWidth, width);
  sourceRow_ = RowStretch::sampleMap(sourceHeight, height);
  wide_.assign(std::size_t(sourceWidth + RowStretch::kReadsPast), 0);
  mappedSourceHeight_ = sourceHeight;
}

// Every target row is written straight from the source row; a row repeated
// by enlarging is stretched again from the widened row, still in the cache,
// rather than copied back out of the window's memory.
void ScaledBlit::draw(const Bitmap& source, std::uint32_t* target, int pitch, const Rect& to) {
  if (source.empty() || to.empty()) return;
  mapSizes(source.width(), source.height(), to.width(), to.height());
  const bool sameWidth = to.width() == source.width();
  int widenedRow = -1;
  for (int y = 0; y < to.height(); ++y) {
    std::uint32_t* out = target + std::ptrdiff_t(to.top + y) * pitch + to.left;
    const int sourceRow = sourceRow_[std::size_t(y)];
    if (sameWidth) {
      widenRow(source.row(sourceRow), out, to.width(), opaqueBits_, RowStore::Streamed);
      continue;
    }
    if (sourceRow != widenedRow) widenRow(source.row(sourceRow), wide_.data(), source.width(), opaqueBits_);
    widenedRow = sourceRow;
    stretch_.apply(wide_.data(), out, RowStore::Streamed);
  }
  finishStreamedRows();
}

}  // namespace vx
