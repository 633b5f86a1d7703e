/*
 * Picture items derive their pattern grid from the picture size and an optional cell size. Every
 * drawing call ends in the scaled or the turned blit, with a style built from the item's
 * transparency and clamped opacity. Turned draws use an ink box per pattern when the colour key is
 * on, cached until the picture, its grid or its key changes. Picture lists check every index and
 * throw std::out_of_range naming the list, the index and the count.
 */
#include "platform/image_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/sprite_blit.h"

namespace vx {

namespace {

BlitStyle styleOf(const PictureItem& item, int opacity) {
  // Opacity is clamped, so 300 becomes 255 and -5 becomes 0.
  return {item.transparent, toRgb565(item.transparentColor), std::clamp(opacity, 0, 255)};
}

// Out of line, so the check that ends here inlines into every look-up.
[[noreturn, gnu::cold, gnu::noinline]] void throwNoItem(const std::string& listName, int index, int count) {
  throw std::out_of_range("picture list " + listName + ": no item " + std::to_string(index) + " (it has " +
                          std::to_string(count) + ")");
}

void checkIndex(const std::string& listName, int index, int count) {
  if (index < 0 || index >= count) [[unlikely]]
    throwNoItem(listName, index, count);
}

}  // namespace

int PictureItem::cellWidth() const { return patternWidth > 0 ? patternWidth : picture.width(); }
int PictureItem::cellHeight() const { return patternHeight > 0 ? patternHeight : picture.height(); }

int PictureItem::patternCount() const {
  // A zero-sized picture with no pattern size gives a zero cell, and this returns no patterns
  // instead of dividing by zero.
  if (cellWidth() <= 0 || cellHeight() <= 0) return 0;
  // Partial cells at the right or bottom edge are dropped: a 100 x 40 picture with 32 x 20 cells
  // has 3 columns and 2 rows, 6 patterns.
  return (picture.width() / cellWidth()) * (picture.height() / cellHeight());
}

Rect PictureItem::patternRect(int pattern) const {
  if (pattern < 0 || pattern >= patternCount()) return {};
  const int columns = picture.width() / cellWidth();
  // Patterns are numbered row by row: with 3 columns of 32 x 20 cells, pattern 4 is column 1, row
  // 1, with its top-left corner at (32, 20).
  const int left = pattern % columns * cellWidth(), top = pattern / columns * cellHeight();
  return {left, top, left + cellWidth(), top + cellHeight()};
}

void PictureItem::draw(Bitmap& dest, int x, int y, int pattern) const {
  // Stretching into a rectangle the size of the cell draws it unscaled.
  stretchDraw(dest, {x, y, x + cellWidth(), y + cellHeight()}, pattern);
}

void PictureItem::stretchDraw(Bitmap& dest, const Rect& to, int pattern) const { drawAlpha(dest, to, pattern, 255); }

// With drawing switched off (the simulator) not even the pattern is looked up.
void PictureItem::drawAlpha(Bitmap& dest, const Rect& to, int pattern, int opacity) const {
  if (dest.drawingEnabled()) blitScaled(dest, to, picture, patternRect(pattern), styleOf(*this, opacity));
}

void PictureItem::drawRotate(Bitmap& dest, int cx, int cy, int width, int height, int pattern,
                             int angle) const {
  drawRotateAlpha(dest, cx, cy, width, height, pattern, angle, 255);
}

void PictureItem::drawRotateAlpha(Bitmap& dest, int cx, int cy, int width, int height,
                                  int pattern, int angle, int opacity) const {
  if (!dest.drawingEnabled()) return;
  const Rect cell = patternRect(pattern);
  // An out-of-range pattern has an empty cell and draws nothing.
  if (cell.empty()) return;
  const BlitStyle style = styleOf(*this, opacity);
  // The last rectangle is the pattern's ink box when the colour key is on, otherwise the whole
  // cell.
  blitTurned(dest, {cx, cy, width, height, angle}, picture, cell, style, style.keyed ? inkOf(pattern) : cell);
}

Rect PictureItem::inkOf(int pattern) const {
  const InkSource source{picture.data(), picture.width(), picture.height(), cellWidth(), cellHeight(),
                         toRgb565(transparentColor)};
  // Any change of pixel pointer, picture size, cell size or key drops every cached box and resizes
  // the cache to the current pattern count.
  if (!(source == inkSource_)) {
    inkSource_ = source;
    inkBoxes_.assign(std::size_t(patternCount()), std::nullopt);
  }
  // Out-of-range patterns were already turned away by the empty-cell check in drawRotateAlpha, so
  // the index is within the vector.
  std::optional<Rect>& ink = inkBoxes_[std::size_t(pattern)];
  if (!ink) ink = inkBox(picture, patternRect(pattern), source.key);
  return *ink;
}

PictureItem& ImageList::add() { return items_.emplace_back(); }

PictureItem& ImageList::operator[](int index) {
  checkIndex(name_, index, count());
  return items_[std::size_t(index)];
}

const PictureItem& ImageList::operator[](int index) const {
  checkIndex(name_, index, count());
  return items_[std::size_t(index)];
}

void ImageList::remove(int index) {
  checkIndex(name_, index, count());
  // Later items move down by one index.
  items_.erase(items_.begin() + index);
}

}  // namespace vx
