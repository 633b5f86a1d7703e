// The canvas: text cells and fonts, pen and brush shapes, and its hand-over
// with direct pixel drawing; the display that owns one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/font_faces.h"
#include "platform/text_cache.h"
#include "platform/test_pictures_window.h"

namespace vx {
namespace {

// TColor values in the Windows layout; toRgb565 converts them for comparison with bitmap pixels.
constexpr TColor kRed = rgbColor(255, 0, 0);
constexpr TColor kBlue = rgbColor(0, 0, 255);

// The smallest rectangle around the pixels that are not black; empty if none.
Rect inkBox(const Bitmap& bitmap) {
  // Starts inverted, so the first non-black pixel sets all four sides and a bitmap with none gives
  // an empty box. Right and bottom are exclusive, hence x + 1 and y + 1.
  Rect box{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      if (bitmap.at(x, y) != 0)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  return box;
}

using Sides = std::array<int, 4>;  // left, top, right, bottom
// Lets whole rectangles be compared in one EXPECT_EQ that prints all four sides on failure.
Sides sides(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(Canvas, SolidBrushFillsTheTextCellAndClearLeavesIt) {
  Bitmap bitmap(200, 60);
  Canvas canvas(bitmap);
  canvas.font.color = colors::white;
  canvas.font.size = 12;
  canvas.brush = {kRed, BrushStyle::Solid};
  // Measured before drawing. The solid brush paints the whole width by height cell, so the ink box
  // equals the cell exactly.
  const int width = canvas.textWidth("Shields 42%"), height = canvas.textHeight("Shields 42%");
  canvas.textOut(10, 20, "Shields 42%");
  EXPECT_EQ(sides(inkBox(bitmap)), (Sides{10, 20, 10 + width, 20 + height}));
  EXPECT_EQ(bitmap.at(10, 20), toRgb565(kRed));
  // The cell's bottom-right pixel is brush red, so the fill reaches its last row and column.
  EXPECT_EQ(bitmap.at(9 + width, 19 + height), toRgb565(kRed));

  Bitmap clear(200, 60);
  Canvas glyphsOnly(clear);
  glyphsOnly.font = canvas.font;
  glyphsOnly.brush.style = BrushStyle::Clear;
  glyphsOnly.textOut(10, 20, "Shields 42%");
  const Rect ink = inkBox(clear);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.left, 10);  // glyphs hang below the cell's top, inside it
  // With the clear brush only glyph pixels are lit, leaving the cell's top-left corner black.
  EXPECT_GT(ink.top, 20);
  EXPECT_LE(ink.bottom, 20 + height);
  EXPECT_EQ(clear.at(10, 20), 0);
}

TEST(Canvas, FontSizesFollowPointsAndTinySizesFallBackToDefault) {
  struct Case {
    int points, pixels;
  };
  // These cases match points times 4/3 rounded, as in 8 -> 10.67 -> 11 and 12 -> 16. Sizes of 5
  // and below fall back to 11, and a huge size stops at 400.
  for (const Case& c : {Case{8, 11}, Case{12, 16}, Case{9, 12}, Case{6, 8}, Case{5, 11}, Case{1, 11}, Case{-3, 11},
                        Case{100000, 400}})
    EXPECT_EQ(fontPixelSize(c.points), c.pixels) << c.points << " points";

  Bitmap bitmap(100, 40);
  Canvas canvas(bitmap);
  canvas.font.size = 1;
  const int tinyWidth = canvas.textWidth("Range");
  canvas.font.size = 8;
  // Size 1 falls back to the same pixel size as 8 points, so both widths match.
  EXPECT_EQ(tinyWidth, canvas.textWidth("Range"));
  EXPECT_GE(canvas.textHeight("Range"), 11);
}

// The text as the face draws it, white on black.
std::vector<Rgb565> rendered(const char* faceName, bool bold = false) {
  Bitmap bitmap(240, 30);
  Canvas canvas(bitmap);
  canvas.font = {faceName, 14, colors::white, bold, false};
  canvas.brush.style = BrushStyle::Clear;
  canvas.textOut(0, 0, "Fleet Command 1234");
  // Copies every row including any stride padding, so two renderings can be compared whole.
  return {bitmap.data(), bitmap.data() + bitmap.stride() * bitmap.height()};
}

TEST(Canvas, FontNamesPickFacesWithoutRegardToCase) {
  const auto sans = rendered("default");
  // An unknown face name draws exactly as the default face.
  EXPECT_EQ(rendered("no such face"), sans);
  EXPECT_NE(rendered("default", true), sans);
  EXPECT_NE(rendered("TimesNewRoman"), sans);
  // Face names are matched regardless of letter case.
  EXPECT_EQ(rendered("timesnewroman"), rendered("TimesNewRoman"));
  EXPECT_EQ(rendered("HAETTENSCHWEILER"), rendered("haettenschweiler"));

  Bitmap bitmap(10, 10);
  Canvas canvas(bitmap);
  canvas.font = {"default", 14, colors::white, true, false};
  const int boldWidth = canvas.textWidth("Fleet Command 1234");
  canvas.font.name = "haettenschweiler";
  canvas.font.bold = false;
  EXPECT_LT(canvas.textWidth("Fleet Command 1234"), boldWidth);  // condensed, always heavy
}

TEST(Canvas, MalformedTextDrawsAndLeavesTheFontUsable) {
  Bitmap bitmap(300, 40);
  Canvas canvas(bitmap);
  canvas.font.color = colors::white;
  canvas.brush.style = BrushStyle::Clear;
  canvas.textOut(0, 0, "bad \xff\xfe bytes \xc3");
  // The malformed bytes still take up width rather than vanishing.
  EXPECT_GT(canvas.textWidth("bad \xff\xfe bytes \xc3"), canvas.textWidth("bad  bytes "));
  EXPECT_GT(canvas.textWidth("Kr\xc3\xa4" "fte"), canvas.textWidth("Krfte"));  // a two-byte letter
  // Drawing afterwards still puts ink below y 20, so the font stays usable after bad text.
  canvas.textOut(0, 20, "still fine");
  EXPECT_GT(inkBox(bitmap).bottom, 20);
  EXPECT_EQ(canvas.textWidth(""), 0);
}

TEST(TextCache, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
  FontFaces fonts;
  const SizedFont& font = fonts.get(CanvasFont{});
  // The cache gets a budget of 6000, small enough that 200 distinct strings force eviction.
  TextCache cache(6000);
  const TextMask first = cache.get(font, "Hold position");
  // Each new string may evict older entries, while "Hold position" is asked for after each one, so
  // it stays recently used.
  for (int i = 0; i < 200; ++i) {
    cache.get(font, "Wing " + std::to_string(i) + " engaging");
    cache.get(font, "Hold position");
  }
  // The count stays above 2 and under 40: the budget evicts, but not down to the last two used.
  EXPECT_GT(cache.count(), 2u);
  EXPECT_LT(cache.count(), 40u);
  const TextMask& again = cache.get(font, "Hold position");
  // first is a copy taken before all the churn, so a matching advance and coverage show the mask
  // was kept or rebuilt unchanged.
  EXPECT_EQ(again.advance, first.advance);
  EXPECT_EQ(again.coverage, first.coverage);
}

TEST(Canvas, ThinLinesAreCrispAndStopBeforeTheirEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    Rect pixels;
  };
  // Thin lines stop before their end point. (2,5) to (10,5) lights x 2 to 9, so the box's right
  // side is 10, and the vertical line lights y 1 to 8.
  for (const Case& c : {Case{2, 5, 10, 5, {2, 5, 10, 6}}, Case{4, 1, 4, 9, {4, 1, 5, 9}}}) {
    Bitmap bitmap(16, 12);
    Canvas canvas(bitmap);
    canvas.pen.color = colors::white;
    canvas.line(c.x1, c.y1, c.x2, c.y2);
    const Rect drawn = inkBox(bitmap);
    EXPECT_EQ(sides(drawn), sides(c.pixels)) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    // After release every drawn pixel is pure white 0xFFFF, so thin lines have no smoothed edge
    // pixels.
    canvas.release();
    for (int y = drawn.top; y < drawn.bottom; ++y)
      for (int x = drawn.left; x < drawn.right; ++x) EXPECT_EQ(bitmap.at(x, y), 0xFFFF) << x << "," << y;
  }
}

TEST(Canvas, ThickLinesAreSolidInsideWithRoundSmoothEnds) {
  Bitmap bitmap(40, 20);
  Canvas canvas(bitmap);
  canvas.pen = {colors::white, 3};
  canvas.line(10, 10, 30, 10);
  canvas.release();
  // A width-3 pen fills rows 9 to 11 for the line's whole length, from x 10 to x 30.
  for (int x = 10; x <= 30; ++x)
    for (int y = 9; y <= 11; ++y) EXPECT_EQ(bitmap.at(x, y), 0xFFFF) << x << "," << y;
  for (const auto& [x, y] : {std::pair{20, 8}, std::pair{20, 12}, std::pair{32, 10}, std::pair{8, 10}})
    EXPECT_EQ(bitmap.at(x, y), 0) << x << "," << y;
  EXPECT_EQ(bitmap.at(31, 10), 0xFFFF);  // the round end reaches past the end point
  EXPECT_NE(bitmap.at(31, 11), 0xFFFF);  // but not as a square would

  // Smoothing spreads a slanted line's ink, but keeps its amount: length x width
  // plus the two half-disc ends.
  Bitmap slanted(60, 60);
  Canvas other(slanted);
  other.pen = {colors::white, 4};
  other.line(8, 10, 48, 40);  // 50 pixels long
  other.release();
  double ink = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ink += green565(slanted.at(x, y)) / 255.0;
  // 50 times 4 gives 200 for the body, and the two half-disc ends of radius 2 make one disc of pi
  // times 4, about 12.6; the tolerance is 4.
  EXPECT_NEAR(ink, 50 * 4 + 3.14159 * 4, 4);
}

TEST(Canvas, ThickLinesClipWithoutChangingWhatShows) {
  // The lines cross the bitmap, run far beyond it, or are a single point, so clipping is tried at
  // every edge and on a zero-length line.
  const std::pair<Point, Point> lines[] = {{{0, 0}, {99, 99}}, {{45, -50}, {47, 150}}, {{-900, 36}, {900, 34}},
                                           {{50, 40}, {50, 40}}, {{42, 28}, {60, 90}}};
  for (const auto& [from, to] : lines)
    testing::expectSameThroughWindow(
        std::to_string(from.x) + "," + std::to_string(from.y) + " to " + std::to_string(to.x) + "," + std::to_string(to.y),
        [&](Bitmap& bitmap, int dx, int dy) {
          Canvas canvas(bitmap);
          canvas.pen = {colors::white, 3};
          // Start and end move by the same dx, dy, so only the line's place changes and not its
          // shape.
          canvas.line(from.x + dx, from.y + dy, to.x + dx, to.y + dy);
        });
}

TEST(Canvas, RectangleIsOutlinedWithThePenAndFilledWithTheBrush) {
  for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    Bitmap bitmap(12, 10);
    Canvas canvas(bitmap);
    canvas.pen.color = kRed;
    canvas.brush = {kBlue, style};
    // Right and bottom are exclusive: the outline covers x 2 to 7 and y 2 to 5, as the ink box and
    // the corner checks show.
    canvas.rectangle(2, 2, 8, 6);
    canvas.release();
    EXPECT_EQ(sides(inkBox(bitmap)), (Sides{2, 2, 8, 6}));
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{7, 2}, std::pair{2, 5}, std::pair{7, 5}, std::pair{5, 2}})
      EXPECT_EQ(canvas.pixel(x, y), kRed) << x << "," << y;
    // Only a solid brush fills the inside; a clear brush leaves it black.
    EXPECT_EQ(canvas.pixel(4, 3), style == BrushStyle::Solid ? kBlue : colors::black);
  }
}

TEST(Canvas, FillRectUsesOnlyASolidBrushAndClips) {
  Bitmap bitmap(10, 10);
  Canvas canvas(bitmap);
  canvas.brush = {kBlue, BrushStyle::Clear};
  // fillRect ignores a clear brush, so nothing is drawn.
  canvas.fillRect({0, 0, 10, 10});
  EXPECT_TRUE(inkBox(bitmap).empty());
  canvas.brush.style = BrushStyle::Solid;
  // {-5, 7, 3, 40} clipped to the 10 by 10 bitmap leaves 0, 7, 3, 10.
  canvas.fillRect({-5, 7, 3, 40});
  EXPECT_EQ(sides(inkBox(bitmap)), (Sides{0, 7, 3, 10}));
}

// An arc from the radial at 0 degrees (pointing right) to the one at 90
// degrees: counter-clockwise on screen, it is the upper-right quarter. Thin
// and thick pens take different ways and must agree.
TEST(Canvas, ArcsRunCounterClockwiseOnScreen) {
  for (const int width : {1, 3}) {
    SCOPED_TRACE(width);
    Bitmap bitmap(41, 41);
    Canvas canvas(bitmap);
    canvas.pen = {colors::white, width};
    // Bounding box 0,0 to 41,41 with centre (20, 20). The start radial goes through (40, 20) at 0
    // degrees, and the end radial through (20, 0) at 90 degrees.
    canvas.arc(0, 0, 41, 41, 40, 20, 20, 0);
    canvas.release();
    const Rect drawn = inkBox(bitmap);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GE(drawn.left, 19 - width / 2);
    EXPECT_LE(drawn.bottom, 22 + width / 2);
    EXPECT_GE(drawn.right, 40);
    EXPECT_LE(drawn.top, 1);
    // At radius 20 and 45 degrees, 20 + 14.1 and 20 - 14.1 round to (34, 6).
    EXPECT_NE(canvas.pixel(34, 6), colors::black);  // on the circle at 45 degrees up

    Bitmap reverse(41, 41);
    Canvas other(reverse);
    other.pen = {colors::white, width};
    // Start and end swapped, so the arc runs from 90 degrees round to 0 degrees, missing the
    // upper-right quarter and lighting both lower ones.
    other.arc(0, 0, 41, 41, 20, 0, 40, 20);  // the other way round: three quarters
    other.release();
    EXPECT_EQ(other.pixel(34, 6), colors::black);
    EXPECT_NE(other.pixel(6, 34), colors::black);
    EXPECT_NE(other.pixel(34, 34), colors::black);
  }
}

TEST(Canvas, PieFillsItsSectorAndPolygonItsInside) {
  Bitmap bitmap(41, 41);
  Canvas canvas(bitmap);
  canvas.pen.color = kRed;
  canvas.brush = {kBlue, BrushStyle::Solid};
  canvas.pie(0, 0, 41, 41, 40, 20, 20, 0);
  // (28, 12) lies inside the upper-right sector, so it gets the brush; (28, 28) lies below the
  // sector and stays black.
  EXPECT_EQ(canvas.pixel(28, 12), kBlue);
  EXPECT_EQ(canvas.pixel(28, 28), colors::black);
  // The sector's straight edges are drawn with the pen, so this point on the 0-degree radius is
  // red.
  EXPECT_EQ(canvas.pixel(30, 20), kRed);  // the radius along 0 degrees

  const Point triangle[] = {{5, 30}, {15, 30}, {5, 40}};
  // (7, 32) is inside, as 7 + 32 = 39 is under 45 on the hypotenuse from (15, 30) to (5, 40). (14,
  // 39) is outside, as 14 + 39 = 53 is over it.
  canvas.polygon(triangle);
  EXPECT_EQ(canvas.pixel(7, 32), kBlue);
  EXPECT_EQ(canvas.pixel(14, 39), colors::black);
}

TEST(Canvas, DirectPixelsAndCanvasDrawingTakeTurns) {
  Bitmap bitmap(20, 20);
  Canvas canvas(bitmap);
  canvas.pen.color = colors::white;
  canvas.line(0, 0, 10, 0);
  canvas.release();
  bitmap.at(5, 10) = toRgb565(kRed);  // a sprite drawn directly
  // Canvas drawing starts again after the direct write, and the sprite pixel in between survives.
  canvas.line(0, 15, 10, 15);
  canvas.setPixel(3, 3, kBlue);
  // A pixel off the bitmap is skipped, and reading one (as with 300 below) gives black.
  canvas.setPixel(-1, 3, kBlue);
  canvas.release();
  EXPECT_EQ(bitmap.at(5, 0), 0xFFFF);
  EXPECT_EQ(bitmap.at(5, 10), toRgb565(kRed));
  EXPECT_EQ(bitmap.at(5, 15), 0xFFFF);
  EXPECT_EQ(canvas.pixel(3, 3), kBlue);
  EXPECT_EQ(canvas.pixel(300, 3), colors::black);
}

// Keeps a copy of each presented surface, so frames can be checked after later mode switches.
class RecordingBackend : public Backend {
 public:
  std::vector<Bitmap> shown;

  void pumpEvents(InputState&, InputSink&) override {}
  void present(const Bitmap& surface) override { shown.push_back(surface); }
  std::uint64_t nowMs() override { return 0; }
  void waitUntil(std::uint64_t, InputState&, InputSink&) override {}
  // Throws if reached; the display's drawing and flipping in this test make no use of sound.
  AudioDevice& audio() override { throw std::logic_error("no sound in this test"); }
  bool active() const override { return true; }
  bool quitRequested() const override { return false; }
  void showCursor(bool) override {}
};

TEST(Display, ModeSwitchRetargetsTheCanvasAndFlipShowsTheSurface) {
  RecordingBackend backend;
  Display display(backend);
  // Before any mode is set there is no surface, and canvas text is dropped without harm.
  EXPECT_FALSE(display.canDraw());
  display.canvas().textOut(0, 0, "nowhere to draw");  // harmless before a mode is set

  display.setMode(800, 600);
  display.fill(kRed);  // a Windows colour: red is its low byte
  display.canvas().brush = {kBlue, BrushStyle::Solid};
  display.canvas().rectangle(790, 590, 800, 600);
  display.flip();
  // The new mode brings a surface the canvas now draws on, while the 800-wide frame already
  // recorded stays as it was.
  display.setMode(1024, 768);
  display.canvas().rectangle(1000, 700, 1024, 768);
  display.flip();

  ASSERT_EQ(backend.shown.size(), 2u);
  EXPECT_EQ(backend.shown[0].width(), 800);
  // kRed keeps red in its low byte, and it shows as full red in the 565 pixel.
  EXPECT_EQ(backend.shown[0].at(0, 0), rgb565(255, 0, 0));
  EXPECT_EQ(backend.shown[0].at(795, 595), rgb565(0, 0, 255));
  EXPECT_EQ(backend.shown[1].width(), 1024);
  EXPECT_EQ(backend.shown[1].at(1010, 750), rgb565(0, 0, 255));
}

}  // namespace
}  // namespace vx
