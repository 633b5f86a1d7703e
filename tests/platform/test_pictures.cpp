// Picture items drawn onto a bitmap: patterns, colour key, clipping, scaling,
// turning and blending.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_list.h"
#include "platform/pixel_ops.h"
#include "platform/test_pictures_window.h"

namespace vx {
namespace {

constexpr Rgb565 kRed = rgb565(255, 0, 0);
constexpr Rgb565 kBlue = rgb565(0, 0, 255);
constexpr Rgb565 kGrey = rgb565(128, 128, 128);

// Every pixel a different colour, so any mix-up of source pixels shows.
PictureItem numberedPicture(int width, int height) {
  PictureItem item;
  item.picture = Bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) item.picture.at(x, y) = Rgb565(1 + y * width + x);
  item.transparent = false;
  return item;
}

int countOf(const Bitmap& bitmap, Rgb565 colour) {
  int count = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) count += bitmap.at(x, y) == colour;
  return count;
}

TEST(PictureItem, PatternsAreNumberedAcrossThenDown) {
  PictureItem item = numberedPicture(7, 4);  // 2 x 2 cells: three columns (one spare pixel), two rows
  item.patternWidth = 2;
  item.patternHeight = 2;
  ASSERT_EQ(item.patternCount(), 6);
  struct Case {
    int pattern;
    int sourceX, sourceY;  // the cell's top-left in the picture; -1: draws nothing
  };
  for (const Case& c : {Case{0, 0, 0}, Case{2, 4, 0}, Case{3, 0, 2}, Case{5, 4, 2}, Case{6, -1, -1},
                        Case{-1, -1, -1}}) {
    Bitmap dest(4, 4);
    item.draw(dest, 1, 1, c.pattern);
    if (c.sourceX < 0) {
      EXPECT_EQ(countOf(dest, 0), 16) << "pattern " << c.pattern;
      continue;
    }
    EXPECT_EQ(dest.at(1, 1), item.picture.at(c.sourceX, c.sourceY)) << "pattern " << c.pattern;
    EXPECT_EQ(dest.at(2, 2), item.picture.at(c.sourceX + 1, c.sourceY + 1)) << "pattern " << c.pattern;
    EXPECT_EQ(dest.at(3, 3), 0) << "pattern " << c.pattern;
  }
}

TEST(PictureItem, ZeroPatternSizeMeansOneWholeCell) {
  const PictureItem item = numberedPicture(5, 3);
  EXPECT_EQ(item.patternCount(), 1);
  EXPECT_EQ(item.patternRect(0).right, 5);
  EXPECT_EQ(item.patternRect(0).bottom, 3);
  EXPECT_TRUE(item.patternRect(1).empty());
}

TEST(PictureItem, ColourKeyIsComparedAsTheSurfaceStoresIt) {
  PictureItem item;
  item.picture = Bitmap(2, 1);
  item.picture.at(0, 0) = kRed;
  item.picture.at(1, 0) = kBlue;
  item.transparentColor = rgbColor(250, 2, 3);  // not exactly red, but red once in RGB565
  for (bool transparent : {true, false}) {
    item.transparent = transparent;
    Bitmap dest(2, 1, kGrey);
    item.draw(dest, 0, 0, 0);
    EXPECT_EQ(dest.at(0, 0), transparent ? kGrey : kRed);
    EXPECT_EQ(dest.at(1, 0), kBlue);
  }
}

TEST(PictureItem, StretchSamplesTheNearestSourcePixel) {
  const PictureItem item = numberedPicture(4, 2);
  Bitmap wide(8, 2);
  item.stretchDraw(wide, {0, 0, 8, 2}, 0);  // every source pixel doubled across
  for (int x = 0; x < 8; ++x) EXPECT_EQ(wide.at(x, 1), item.picture.at(x / 2, 1)) << x;

  struct Case {
    int width;
    std::vector<int> sources;  // the source column under each pixel's centre
  };
  for (const Case& c : {Case{2, {1, 3}}, Case{3, {0, 2, 3}}, Case{5, {0, 1, 2, 2, 3}}}) {
    Bitmap narrow(c.width, 1);
    item.stretchDraw(narrow, {0, 0, c.width, 1}, 0);
    for (int x = 0; x < c.width; ++x)
      EXPECT_EQ(narrow.at(x, 0), item.picture.at(c.sources[std::size_t(x)], 1)) << c.width << " wide, pixel " << x;
  }

  Bitmap untouched(4, 4);
  item.stretchDraw(untouched, {3, 3, 1, 1}, 0);  // an inverted rectangle draws nothing
  EXPECT_EQ(countOf(untouched, 0), 16);
}

// Wherever the picture lies, even far off the surface, clipping keeps exactly
// the visible part.
TEST(PictureItem, ClippingKeepsExactlyTheVisiblePart) {
  PictureItem item = numberedPicture(9, 6);
  item.transparent = true;
  item.transparentColor = rgbColor(0, 0, 8);  // pixel value 1 as a key
  using Draw = std::function<void(Bitmap&, int, int)>;  // x, y: where the picture goes
  const std::vector<std::pair<const char*, Draw>> draws{
      {"draw", [&](Bitmap& b, int x, int y) { item.draw(b, x, y, 0); }},
      {"stretch", [&](Bitmap& b, int x, int y) { item.stretchDraw(b, {x, y, x + 23, y + 13}, 0); }},
      {"alpha", [&](Bitmap& b, int x, int y) { item.drawAlpha(b, {x, y, x + 5, y + 17}, 0, 99); }},
      {"turned", [&](Bitmap& b, int x, int y) { item.drawRotate(b, x, y, 30, 20, 0, 23); }},
      {"turned alpha", [&](Bitmap& b, int x, int y) { item.drawRotateAlpha(b, x, y, 11, 40, 0, -100, 200); }},
  };
  const std::pair<int, int> places[] = {{45, 35}, {30, 25}, {50, 40}, {35, 41}, {51, 20}, {0, 0}, {-5000, 40}, {45, 90000}};
  for (const auto& [name, drawAt] : draws)
    for (const auto& [x, y] : places)
      testing::expectSameThroughWindow(std::string(name) + " at " + std::to_string(x) + "," + std::to_string(y),
                                       [&](Bitmap& bitmap, int dx, int dy) { drawAt(bitmap, x + dx, y + dy); });
}

// A one-pixel arrow from the centre of a 7 x 7 picture towards +x.
PictureItem arrowPicture() {
  PictureItem item;
  item.picture = Bitmap(7, 7);
  for (int x = 3; x < 7; ++x) item.picture.at(x, 3) = kRed;
  return item;
}

TEST(PictureItem, TurningIsClockwiseOnScreenIn256StepsPerTurn) {
  const PictureItem arrow = arrowPicture();
  struct Case {
    int angle;
    int dx, dy;  // where the arrow should point on screen
  };
  for (const Case& c : {Case{0, 1, 0}, Case{64, 0, 1}, Case{128, -1, 0}, Case{192, 0, -1}, Case{-64, 0, -1},
                        Case{320, 0, 1}, Case{256, 1, 0}}) {
    Bitmap dest(20, 20);
    arrow.drawRotate(dest, 10, 10, 7, 7, 0, c.angle);
    EXPECT_EQ(countOf(dest, kRed), 4) << "angle " << c.angle;
    for (int step = 0; step < 4; ++step)
      EXPECT_EQ(dest.at(10 + c.dx * step, 10 + c.dy * step), kRed) << "angle " << c.angle << " step " << step;
  }
}

TEST(PictureItem, QuarterTurnsMoveEveryPixelExactly) {
  const PictureItem item = numberedPicture(5, 3);
  struct Case {
    int angle;
    int xFromI, xFromJ, yFromI, yFromJ;  // screen offset from the centre per source offset (i - 2, j - 1)
  };
  for (const Case& c : {Case{64, 0, -1, 1, 0}, Case{128, -1, 0, 0, -1}, Case{192, 0, 1, -1, 0}}) {
    Bitmap dest(20, 20);
    item.drawRotate(dest, 10, 10, 5, 3, 0, c.angle);
    EXPECT_EQ(countOf(dest, 0), 20 * 20 - 15) << "angle " << c.angle;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dest.at(10 + c.xFromI * (i - 2) + c.xFromJ * (j - 1), 10 + c.yFromI * (i - 2) + c.yFromJ * (j - 1)),
                  item.picture.at(i, j))
            << "angle " << c.angle << ", source " << i << "," << j;
  }
}

TEST(PictureItem, TurningByNothingMatchesStretching) {
  const PictureItem item = numberedPicture(6, 5);
  for (const auto& [width, height] : {std::pair{6, 5}, std::pair{12, 9}, std::pair{3, 4}}) {
    Bitmap turned(30, 30), stretched(30, 30);
    item.drawRotate(turned, 15, 15, width, height, 0, 0);
    item.stretchDraw(stretched, {15 - width / 2, 15 - height / 2, 15 - width / 2 + width, 15 - height / 2 + height}, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(turned.at(x, y), stretched.at(x, y)) << width << "x" << height << " at " << x << "," << y;
  }
}

TEST(PictureItem, TurnedPictureKeepsItsArea) {
  PictureItem square;
  square.picture = Bitmap(10, 10, kRed);
  for (int angle : {0, 7, 32, 64, 100, 160, 250}) {
    for (int size : {8, 21, 40}) {
      Bitmap dest(80, 80);
      square.drawRotate(dest, 40, 40, size, size * 3 / 2, 0, angle);
      const int area = size * (size * 3 / 2);
      EXPECT_NEAR(countOf(dest, kRed), area, 2 * (size + size * 3 / 2)) << "angle " << angle << " size " << size;
    }
  }
  Bitmap dest(20, 20);
  square.drawRotate(dest, 10, 10, 0, 10, 0, 0);
  square.drawRotate(dest, 10, 10, 10, -3, 0, 0);
  EXPECT_EQ(countOf(dest, kRed), 0);
}

TEST(PictureItem, TurnedKeyedPictureChangesOnlyWhatItsInkCovers) {
  // The second of two cells is key colour but for a few ink pixels (the first
  // is all ink, to show any sample taken across the border). Drawn keyed, the
  // destination changes exactly where the same picture drawn without a key
  // shows ink: the key colour round the ink is never sampled into view.
  struct Ink {
    std::vector<std::pair<int, int>> at;
  };
  const std::vector<Ink> inks = {{{{0, 0}}}, {{{18, 12}}}, {{{9, 6}}}, {{{0, 12}, {18, 0}}}, {{{3, 0}, {3, 12}}},
                                 {{{17, 5}}}, {{}}};
  for (std::size_t n = 0; n < inks.size(); ++n) {
    PictureItem keyed;
    keyed.picture = Bitmap(38, 13, kGrey);
    keyed.patternWidth = 19;
    keyed.transparentColor = rgbColor(128, 128, 128);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 19; ++x) keyed.picture.at(x, y) = kBlue;
    for (const auto& [x, y] : inks[n].at) keyed.picture.at(19 + x, y) = kRed;
    PictureItem plain = keyed;
    plain.transparent = false;
    for (const int angle : {0, 23, 64, 101, 200})
      for (const auto& [width, height] : {std::pair{19, 13}, std::pair{27, 9}, std::pair{8, 30}}) {
        Bitmap drawn(50, 50), reference(50, 50);
        keyed.drawRotateAlpha(drawn, 25, 25, width, height, 1, angle, 255);
        plain.drawRotateAlpha(reference, 25, 25, width, height, 1, angle, 255);
        for (int y = 0; y < 50; ++y)
          for (int x = 0; x < 50; ++x)
            ASSERT_EQ(drawn.at(x, y), reference.at(x, y) == kRed ? kRed : 0)
                << "ink " << n << ", angle " << angle << ", size " << width << " x " << height << ", at " << x
                << ", " << y;
      }
  }
}

TEST(PictureItem, TurnedInkIsFoundAgainForANewPictureOrKey) {
  // The inked part of a cell is remembered from the first turn: a new picture
  // or transparent colour must not be drawn through the old one.
  PictureItem item;
  item.transparentColor = rgbColor(128, 128, 128);
  const auto pictureInkedAt = [](int x, int y) {
    Bitmap picture(5, 5, kGrey);
    picture.at(x, y) = kRed;
    return picture;
  };
  const auto turned = [&] {
    Bitmap dest(20, 20);
    item.drawRotate(dest, 10, 10, 5, 5, 0, 0);  // the cell's top-left lands on (8, 8)
    return dest;
  };
  item.picture = pictureInkedAt(0, 0);
  EXPECT_EQ(turned().at(8, 8), kRed);
  item.picture = pictureInkedAt(4, 4);
  Bitmap dest = turned();
  EXPECT_EQ(dest.at(12, 12), kRed);
  EXPECT_EQ(countOf(dest, 0), 20 * 20 - 1);
  item.transparentColor = rgbColor(0, 0, 255);  // the grey is ink now
  EXPECT_EQ(countOf(turned(), kGrey), 24);
}

TEST(PictureItem, OpacityBlendsEachChannel) {
  PictureItem white;
  white.picture = Bitmap(1, 1, rgb565(255, 255, 255));
  white.transparent = false;
  struct Case {
    int opacity;
    Rgb565 expected;  // white over black, channels rounded in RGB565
  };
  for (const Case& c : {Case{0, 0}, Case{-20, 0}, Case{128, Rgb565(16 << 11 | 32 << 5 | 16)},
                        Case{51, Rgb565(6 << 11 | 13 << 5 | 6)}, Case{255, 0xFFFF}, Case{400, 0xFFFF}}) {
    Bitmap dest(3, 3);
    white.drawAlpha(dest, {0, 0, 3, 3}, 0, c.opacity);
    EXPECT_EQ(dest.at(1, 1), c.expected) << "opacity " << c.opacity;
    Bitmap turned(3, 3);
    white.drawRotateAlpha(turned, 1, 1, 3, 3, 0, 17, c.opacity);
    EXPECT_EQ(turned.at(1, 1), c.expected) << "turned, opacity " << c.opacity;
  }
}

TEST(PixelBlend, MatchesTheRoundedFormulaForEveryChannelValue) {
  // Green has the widest channel; red and blue share the lane arithmetic.
  for (int opacity = 0; opacity <= 255; ++opacity)
    for (int src = 0; src < 64; ++src)
      for (int dst = 0; dst < 64; ++dst) {
        const int expected = (src * opacity + dst * (255 - opacity) + 127) / 255;
        const auto blended = blend565(Rgb565(src << 5 | (src & 31) << 11 | (dst & 31)),
                                      Rgb565(dst << 5 | (dst & 31) << 11 | (src & 31)), opacity);
        const int expectedRed = ((src & 31) * opacity + (dst & 31) * (255 - opacity) + 127) / 255;
        const int expectedBlue = ((dst & 31) * opacity + (src & 31) * (255 - opacity) + 127) / 255;
        ASSERT_EQ(blended, Rgb565(expectedRed << 11 | expected << 5 | expectedBlue))
            << "opacity " << opacity << " src " << src << " dst " << dst;
      }
}

TEST(PixelBlend, EightPixelsWithTheirOwnOpacitiesBlendAsOneByOne) {
  std::mt19937 random(17);
  for (int opacityRound = 0; opacityRound < 32; ++opacityRound) {
    Pixels8 src, dst, opacity;
    for (int i = 0; i < 8; ++i) {
      src[i] = Rgb565(random());
      dst[i] = Rgb565(random());
      opacity[i] = Rgb565(opacityRound * 8 + i);  // every opacity 0..255 once
    }
    const Pixels8 blended = blend565(src, dst, opacity);
    for (int i = 0; i < 8; ++i) ASSERT_EQ(blended[i], blend565(src[i], dst[i], opacity[i])) << "opacity " << opacity[i];
  }
}

TEST(PixelBlend, RunsOfEightDrawAsPixelByPixel) {
  // Random pixels with the key colour sprinkled in, over a run long enough for
  // both the eight-at-a-time part and the leftover pixels.
  std::mt19937 random(91);
  std::vector<Rgb565> src(37), dst(37);
  for (std::size_t i = 0; i < src.size(); ++i) {
    src[i] = i % 5 == 0 ? kGrey : Rgb565(random());
    dst[i] = Rgb565(random());
  }
  for (const BlitStyle& style : {BlitStyle{false, 0, 255}, BlitStyle{true, kGrey, 255},
                                 BlitStyle{false, 0, 77}, BlitStyle{true, kGrey, 200}}) {
    withPixelRule(style, [&](auto rule) {
      std::vector<Rgb565> run = dst, expected = dst;
      applyRun(run.data(), src.data(), int(run.size()), rule);
      for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = rule(src[i], expected[i]);
      EXPECT_EQ(run, expected) << "keyed " << style.keyed << ", opacity " << style.opacity;
    });
  }
}

TEST(ImageList, AddsFreshItemsAndRefusesBadIndices) {
  ImageList list("ships");
  PictureItem& first = list.add();
  EXPECT_TRUE(first.transparent);
  EXPECT_EQ(first.transparentColor, colors::black);
  EXPECT_EQ(first.patternWidth, 0);
  list.add().name = "second";
  list.add().name = "third";
  list.remove(0);
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list[0].name, "second");
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  EXPECT_THROW(list.remove(5), std::out_of_range);
}

}  // namespace
}  // namespace vx
