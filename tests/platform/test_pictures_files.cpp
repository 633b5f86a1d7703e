// Picture files: BMP and JPEG reading, PNG writing, and refusing damaged files.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_error.h"
#include "platform/picture_encoders.h"
#include "platform/picture_file.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

using testing::TempDir;

// Palette for the test pictures: colourIndex picks entries by position, and pictures with fewer
// than eight colours use only the first colourCount entries, so a 1-bit picture is black and
// yellow.
constexpr TColor kColours[] = {colors::black, rgbColor(255, 255, 0), rgbColor(255, 0, 0), rgbColor(0, 255, 0),
                               rgbColor(0, 0, 255),  rgbColor(255, 255, 255), rgbColor(0, 255, 255),
                               rgbColor(255, 0, 255)};

// A 5 x 3 picture (odd width: rows need padding) in up to eight colours.
constexpr int kWidth = 5, kHeight = 3;
int colourIndex(int x, int y, int colourCount) { return (x + 2 * y) % colourCount; }

// One BMP layout to write and read back; headerSize 40, 108 and 124 are the header lengths the
// cases use, and bit counts of 8 or less produce a palette.
struct BmpCase {
  int bits;
  bool topDown = false;
  std::vector<std::uint32_t> masks = {};  // red, green, blue: written as bit fields when given
  int headerSize = 40;
};

// Appends value least significant byte first, as BMP stores its fields: put(out, 54, 4) adds 0x36
// and three zero bytes.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 255);
}

// Scales each 8-bit channel down to its mask's width and shifts it to the mask's lowest bit: for
// mask 0x7C00 (5 bits from bit 10), red 255 becomes 31 << 10.
std::uint32_t packed(TColor colour, const std::vector<std::uint32_t>& masks) {
  const int channels[] = {redOf(colour), greenOf(colour), blueOf(colour)};
  std::uint32_t value = 0;
  for (int c = 0; c < 3; ++c)
    value |= std::uint32_t(channels[c] >> (8 - std::popcount(masks[c]))) << std::countr_zero(masks[c]);
  return value;
}

std::vector<std::uint32_t> defaultMasks(int bits) {
  if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0xFF00, 0xFF};
}

// Only 1-bit pictures have fewer than eight colours (two); 4- and 8-bit palettes are cut to eight
// entries, and direct colour uses all eight.
int colourCount(const BmpCase& c) { return c.bits < 8 ? std::min(8, 1 << c.bits) : 8; }

// A small BMP writer: just enough of the format to produce each layout we read.
std::string bmpFile(const BmpCase& c) {
  const bool palettised = c.bits <= 8;
  const int colours = colourCount(c);
  const bool bitFields = !c.masks.empty();
  const std::vector<std::uint32_t> masks = bitFields ? c.masks : defaultMasks(c.bits);
  // With a 40-byte header, bit-field masks follow it as 12 extra bytes; the 108- and 124-byte
  // headers hold them inside, written by the field loop below.
  const int extraMasks = bitFields && c.headerSize == 40 ? 12 : 0;
  const int paletteBytes = palettised ? 4 * colours : 0;
  // Rows are padded to whole 32-bit words: 5 pixels at 24 bits is 15 bytes, and (120 + 31) / 32 *
  // 4 = 16; at 16 bits, 10 bytes become 12.
  const int rowBytes = (kWidth * c.bits + 31) / 32 * 4;
  // The 14-byte file header comes first ("BM", file size, a reserved word, then this offset), so
  // plain 24 bits gives 14 + 40 = 54 and 8 bits with its eight-entry palette 54 + 32 = 86.
  const int pixelOffset = 14 + c.headerSize + extraMasks + paletteBytes;

  std::string out = "BM";
  put(out, std::uint32_t(pixelOffset + rowBytes * kHeight), 4);
  put(out, 0, 4);
  put(out, std::uint32_t(pixelOffset), 4);
  put(out, std::uint32_t(c.headerSize), 4);
  put(out, kWidth, 4);
  // A negative height marks rows stored top row first; the row loop below then writes picture row
  // y at stored position y instead of bottom up.
  put(out, std::uint32_t(c.topDown ? -kHeight : kHeight), 4);
  put(out, 1, 2);
  put(out, std::uint32_t(c.bits), 2);
  put(out, bitFields ? 3 : 0, 4);
  put(out, 0, 4);
  put(out, 2835, 4);
  put(out, 2835, 4);
  put(out, palettised ? std::uint32_t(colours) : 0, 4);
  put(out, 0, 4);
  for (int field = 40; field < c.headerSize; field += 4)  // later headers: masks first, then zeros
    put(out, bitFields && field < 52 ? masks[std::size_t(field - 40) / 4] : 0, 4);
  if (extraMasks)
    for (std::uint32_t mask : masks) put(out, mask, 4);
  if (palettised)
    for (int i = 0; i < colours; ++i)  // blue, green, red, unused
      out += {char(blueOf(kColours[i])), char(greenOf(kColours[i])), char(redOf(kColours[i])), '\0'};

  for (int stored = 0; stored < kHeight; ++stored) {
    const int y = c.topDown ? stored : kHeight - 1 - stored;
    std::string row;
    if (palettised) {
      row.assign(std::size_t(rowBytes), '\0');
      for (int x = 0; x < kWidth; ++x) {
        const int bitOffset = x * c.bits;
        // Packs indices from the byte's high bits down: at 4 bits, pixel 0 goes to bits 4-7 (shift
        // 8 - 4 - 0) and pixel 1 to bits 0-3 (shift 8 - 4 - 4).
        row[std::size_t(bitOffset / 8)] |= char(colourIndex(x, y, colours) << (8 - c.bits - bitOffset % 8));
      }
    } else {
      // Each pixel takes bits / 8 bytes, so the 16-bit cases keep the low two bytes of the packed
      // value; the row is then padded out to rowBytes.
      for (int x = 0; x < kWidth; ++x) put(row, packed(kColours[colourIndex(x, y, colours)], masks), c.bits / 8);
      row.resize(std::size_t(rowBytes), '\0');
    }
    out += row;
  }
  return out;
}

TEST(PictureFiles, BmpLayoutsLoadAsTheirColours) {
  // Each case must load at 5 x 3 with every pixel the RGB565 form of the colour written there.
  // Besides the default masks, the bit-field cases put 5-6-5 colour in 16 bits, colour in the top
  // three bytes of 32, and red in the lowest byte of 32.
  const BmpCase cases[] = {
      {1},
      {4},
      {8},
      {8, true},
      {16},
      {16, false, {0xF800, 0x07E0, 0x001F}},
      {24},
      {24, true, {}, 124},
      {32},
      {32, false, {0xFF000000, 0x00FF0000, 0x0000FF00}, 108},
      {32, true, {0x000000FF, 0x0000FF00, 0x00FF0000}},
  };
  const TempDir dir;
  for (const BmpCase& c : cases) {
    const std::string label = std::to_string(c.bits) + " bits, header " + std::to_string(c.headerSize) +
                              (c.topDown ? ", top-down" : "") + (c.masks.empty() ? "" : ", bit fields");
    const Bitmap picture = loadBmp(dir.write("case.bmp", bmpFile(c)));
    ASSERT_EQ(picture.width(), kWidth) << label;
    ASSERT_EQ(picture.height(), kHeight) << label;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        EXPECT_EQ(picture.at(x, y), toRgb565(kColours[colourIndex(x, y, colourCount(c))]))
            << label << " at " << x << "," << y;
  }
}

std::string withField(std::string bytes, std::size_t at, std::uint32_t value, int size = 4) {
  std::string field;
  put(field, value, size);
  return bytes.replace(at, std::size_t(size), field);
}

TEST(PictureFiles, DamagedBmpNamesTheFile) {
  const std::string good = bmpFile({24});
  const std::string palettised = bmpFile({8});
  struct Case {
    const char* what;
    std::string bytes;
  };
  // In the 24-bit file, byte 10 is the pixel offset, 14 the header size, 18 the width, 22 the
  // height, 28 the 2-byte bit count and 30 the compression word. loadBmp must refuse every case
  // with a DataError.
  const Case cases[] = {
      {"empty", ""},
      {"signature only", "BM"},
      {"another format", "GIF89a" + good.substr(6)},
      {"cut in the header", good.substr(0, 30)},
      {"cut in the pixels", good.substr(0, good.size() - 5)},
      {"cut in the palette", palettised.substr(0, 14 + 40 + 10)},
      {"old header", withField(good, 14, 12)},
      {"two-bit colour", withField(good, 28, 2, 2)},
      {"run-length coded", withField(palettised, 30, 1)},
      {"24 bits with bit fields", withField(good, 30, 3)},
      {"no width", withField(good, 18, 0)},
      {"negative width", withField(good, 18, std::uint32_t(-5))},
      {"no height", withField(good, 22, 0)},
      {"absurd height", withField(good, 22, 0x80000000u)},
      {"enormous", withField(withField(good, 18, 60000), 22, 60000)},
      {"one bit, 16384 a side", withField(withField(bmpFile({1}), 18, 16384), 22, 16384)},  // was 563 MB
      {"wider than the cap", withField(good, 18, 4097)},
      {"taller than the cap, top down", withField(good, 22, std::uint32_t(-4097))},
      {"pixels past the end", withField(good, 10, 0xFFFFFFF0u)},
  };
  const TempDir dir;
  // The same file name is rewritten for each case, so every error must name this damaged.bmp, both
  // in file() and in its message.
  for (const Case& c : cases) {
    const auto file = dir.write("damaged.bmp", c.bytes);
    try {
      loadBmp(file);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), file.string()) << c.what;
      EXPECT_NE(std::string(e.what()).find("damaged.bmp"), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_THROW(loadBmp(dir.path() / "missing.bmp"), DataError);
}

// An RGB JPEG of the given pixels.
std::string jpegFile(int width, int height, const std::vector<unsigned char>& rgb) {
  const auto bytes = encodeJpeg(rgb, width, height, 90);
  return std::string(bytes.begin(), bytes.end());
}

// Left half a near-black with compression noise in it, right half a bright colour.
std::string halfDarkJpeg() {
  constexpr int kSide = 32;
  std::vector<unsigned char> rgb;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const bool dark = x < kSide / 2;
      // noise runs from 0 to 4, so dark pixels are red 2 to 6, green 4 and blue 3 to 7: near
      // black, but never exactly 0 before encoding.
      const int noise = (x * 7 + y * 3) % 5;
      rgb.insert(rgb.end(), {static_cast<unsigned char>(dark ? 2 + noise : 200), static_cast<unsigned char>(dark ? 4 : 120),
                             static_cast<unsigned char>(dark ? 3 + noise : 40)});
    }
  return jpegFile(kSide, kSide, rgb);
}

TEST(PictureFiles, JpegDarkNoiseBecomesExactBlack) {
  const TempDir dir;
  const Bitmap picture = loadJpeg(dir.write("nebula.jpg", halfDarkJpeg()));
  ASSERT_EQ(picture.width(), 32);
  for (int y = 0; y < 32; ++y) {
    // Only columns 0 to 11 are checked exactly, and 20 to 31 within 12 per channel, which keeps
    // four columns clear of the edge at 16 where compression mixes the halves.
    for (int x = 0; x < 12; ++x) ASSERT_EQ(picture.at(x, y), 0) << x << "," << y;
    for (int x = 20; x < 32; ++x) {
      const Rgb565 p = picture.at(x, y);
      EXPECT_NEAR(red565(p), 200, 12);
      EXPECT_NEAR(green565(p), 120, 12);
      EXPECT_NEAR(blue565(p), 40, 12);
    }
  }
}

TEST(PictureFiles, DamagedJpegNamesTheFile) {
  const std::string good = halfDarkJpeg();
  const TempDir dir;
  // Half a file, its first 20 bytes, plain text and an empty file must each raise a DataError
  // naming broken.jpg.
  for (const std::string& bytes : {good.substr(0, good.size() / 2), good.substr(0, 20), std::string("not a picture"),
                                   std::string()}) {
    const auto file = dir.write("broken.jpg", bytes);
    try {
      loadJpeg(file);
      ADD_FAILURE() << bytes.size() << " bytes: loaded";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), file.string());
      EXPECT_NE(std::string(e.what()).find("broken.jpg"), std::string::npos) << e.what();
    }
  }
}

// The frame header's height and width (big-endian) set to the given side.
std::string withJpegSide(std::string jpeg, int side) {
  // Searches for the baseline frame marker; the height follows at +5 and the width at +7, past the
  // 2-byte marker, the 2-byte length and the 1-byte precision.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  for (std::size_t at : {frame + 5, frame + 7}) {
    jpeg[at] = char(side >> 8);
    jpeg[at + 1] = char(side & 255);
  }
  return jpeg;
}

TEST(PictureFiles, OnlyPlainFilesOfASanePictureSizeAreRead) {
  const TempDir dir;
  // Directories with picture extensions, a link to an endless device, and JPEGs whose header
  // claims 16384 or 4097 pixels a side must all be refused with a DataError naming the path.
  std::filesystem::create_directory(dir.path() / "folder.bmp");
  std::filesystem::create_directory(dir.path() / "folder.jpg");
  std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.bmp");  // used to be read for ever
  dir.write("lying.jpg", withJpegSide(halfDarkJpeg(), 16384));  // used to take 534 MB
  dir.write("large.jpg", withJpegSide(halfDarkJpeg(), 4097));
  for (const char* name : {"folder.bmp", "folder.jpg", "zero.bmp", "lying.jpg", "large.jpg"}) {
    const auto file = dir.path() / name;
    try {
      loadPicture(file);
      ADD_FAILURE() << name << ": loaded";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), file.string()) << e.what();
    }
  }
}

// The extension picks the reader whatever its case: .png is not read, and a BMP named .jpg fails
// as a JPEG rather than being recognised by its content.
TEST(PictureFiles, KindIsChosenByExtensionInAnyCase) {
  const TempDir dir;
  EXPECT_EQ(loadPicture(dir.write("A.BMP", bmpFile({24}))).width(), kWidth);
  EXPECT_EQ(loadPicture(dir.write("b.Jpeg", halfDarkJpeg())).width(), 32);
  EXPECT_EQ(loadPicture(dir.write("c.jpg", halfDarkJpeg())).width(), 32);
  EXPECT_THROW(loadPicture(dir.write("d.png", "x")), DataError);
  EXPECT_THROW(loadPicture(dir.write("e.jpg", bmpFile({24}))), DataError);
}

TEST(PictureFiles, PngHoldsTheSurfaceColours) {
  Bitmap frame(3, 2);
  const Rgb565 colours[] = {rgb565(255, 0, 0), rgb565(0, 255, 0), rgb565(0, 0, 255),
                            rgb565(255, 255, 255), rgb565(8, 100, 200), 0};
  for (int i = 0; i < 6; ++i) frame.at(i % 3, i / 3) = colours[i];
  const TempDir dir;
  const auto file = dir.path() / "frame.png";
  writePng(frame, file);

  // Reads the file back with cairo, which gives 32-bit ARGB pixels, one native-endian word each,
  // with rows stride bytes apart.
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  for (int i = 0; i < 6; ++i) {
    const auto argb = reinterpret_cast<const std::uint32_t*>(data + (i / 3) * stride)[i % 3];
    // The alpha byte is masked off; the low 24 bits must hold red, green and blue as red565,
    // green565 and blue565 give them.
    EXPECT_EQ(argb & 0xFFFFFF, std::uint32_t(red565(colours[i]) << 16 | green565(colours[i]) << 8 |
                                              blue565(colours[i])))
        << i;
  }
  cairo_surface_destroy(png);

  // Writing into a folder that does not exist, and writing an empty Bitmap, must both raise a
  // DataError.
  EXPECT_THROW(writePng(frame, dir.path() / "no-such-folder" / "frame.png"), DataError);
  EXPECT_THROW(writePng(Bitmap(), dir.path() / "empty.png"), DataError);
}

}  // namespace
}  // namespace vx
