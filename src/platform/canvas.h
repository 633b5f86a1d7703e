#pragma once
// A GDI-like canvas on an RGB565 bitmap, drawn with Cairo: the text and
// vector primitives the game uses on its back surface.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace vx {

struct Point {
  int x = 0, y = 0;
};

enum class BrushStyle { Solid, Clear };

struct CanvasFont {
  // "haettenschweiler" (condensed bold display face), "default" (plain sans),
  // "TimesNewRoman" (serif); matched without regard to case.
  std::string name = "default";
  int size = 8;  // points, as GDI: 96 / 72 pixels per point
  TColor color = colors::black;
  bool bold = false;
  bool italic = false;
};

struct CanvasBrush {
  TColor color = colors::white;
  BrushStyle style = BrushStyle::Solid;
};

struct CanvasPen {
  TColor color = colors::black;
  int width = 1;
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Call after the target bitmap was resized.
  void retarget(Bitmap& target);

  CanvasFont font;
  CanvasBrush brush;
  CanvasPen pen;

  // Text with its top-left cell corner at (x, y); with a solid brush the
  // text cell is filled with the brush colour first, as GDI does.
  void textOut(int x, int y, std::string_view text);
  int textWidth(std::string_view text);
  int textHeight(std::string_view text);

  void moveTo(int x, int y);
  void lineTo(int x, int y);  // the end point itself is not drawn, as GDI
  void line(int x1, int y1, int x2, int y2) { moveTo(x1, y1); lineTo(x2, y2); }
  // Outlined with the pen, filled with the brush; right and bottom exclusive.
  void rectangle(int x1, int y1, int x2, int y2);
  void fillRect(const Rect& r);  // brush only
  void ellipse(int x1, int y1, int x2, int y2);
  // Elliptic arc in the box (x1, y1)-(x2, y2), counter-clockwise on screen from
  // the radial through (x3, y3) to the radial through (x4, y4).
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void polygon(std::span<const Point> points);
  void setPixel(int x, int y, TColor colour);
  TColor pixel(int x, int y) const;

  // Ends a run of canvas drawing so pictures can be drawn directly.
  void release();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx
