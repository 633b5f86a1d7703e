#pragma once
// Picture lists: items addressed by index, each a picture cut into a grid of
// patterns, drawn onto the back surface with an optional transparent colour.
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace vx {

struct PictureItem {
  Bitmap picture;
  int patternWidth = 0;   // 0: the whole width is one pattern column
  int patternHeight = 0;  // 0: the whole height is one pattern row
  bool transparent = true;
  TColor transparentColor = colors::black;
  std::string name;  // shown by the gallery; items loaded at run time have none

  int cellWidth() const;   // effective pattern size
  int cellHeight() const;
  int patternCount() const;
  Rect patternRect(int pattern) const;  // empty for a pattern out of range

  // Pattern at its own size with its top-left corner at (x, y).
  void draw(Bitmap& dest, int x, int y, int pattern) const;
  // Pattern stretched into dest rectangle.
  void stretchDraw(Bitmap& dest, const Rect& to, int pattern) const;
  // Stretched with opacity 0..255 (255 solid).
  void drawAlpha(Bitmap& dest, const Rect& to, int pattern, int opacity) const;
  // Stretched to width x height, rotated about its centre, centred on (cx, cy).
  // angle: 256 steps per turn, 64 = a quarter turn clockwise on screen.
  void drawRotate(Bitmap& dest, int cx, int cy, int width, int height, int pattern,
                  int angle) const;
  void drawRotateAlpha(Bitmap& dest, int cx, int cy, int width, int height, int pattern,
                       int angle, int opacity) const;

 private:
  // The part of the pattern's cell that is not transparent colour.
  Rect inkOf(int pattern) const;

  // Found the first time each pattern is turned, for the picture, cells and
  // key seen then: a new picture (other pixels) or key finds them again. A
  // picture's pixels are not edited in place once it has been drawn.
  struct InkSource {
    const Rgb565* pixels = nullptr;
    int width = 0, height = 0, cellWidth = 0, cellHeight = 0;
    Rgb565 key = 0;
    bool operator==(const InkSource&) const = default;
  };
  mutable InkSource inkSource_;
  mutable std::vector<std::optional<Rect>> inkBoxes_;  // by pattern
};

class ImageList {
 public:
  explicit ImageList(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  int count() const { return int(items_.size()); }
  // Appends a fresh item: transparent, transparent colour black, pattern 0 x 0.
  PictureItem& add();
  // Throws std::out_of_range for a bad index, like the original component.
  PictureItem& operator[](int index);
  const PictureItem& operator[](int index) const;
  void remove(int index);
  void clear() { items_.clear(); }

 private:
  std::string name_;
  std::vector<PictureItem> items_;
};

}  // namespace vx
