// Windows BMP reading: uncompressed palettised (1, 4, 8 bits) and direct
// colour (16, 24, 32 bits, with or without bit-field masks), either row order.
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/data_error.h"
#include "platform/picture_bytes.h"
#include "platform/picture_file.h"

namespace vx {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
// BMP compression codes for uncompressed pixels and bit-field masks.
constexpr std::uint32_t kPlainRgb = 0, kBitFields = 3;

// A bit-field colour channel, widened to 8 bits.
struct Channel {
  // A mask of 0x03E0 gives shift 5 and maximum 31, so a field of 31 maps to 255 and 16 to 131; a
  // zero mask always yields 0.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t maximum = 0;

  explicit Channel(std::uint32_t m = 0)
      : mask(m), shift(m ? std::countr_zero(m) : 0), maximum(m ? m >> std::countr_zero(m) : 0) {}
  int operator()(std::uint32_t pixel) const {
    // The 64-bit product keeps a full 32-bit field times 255 from overflowing.
    return maximum ? int(std::uint64_t((pixel & mask) >> shift) * 255 / maximum) : 0;
  }
};

struct BmpLayout {
  int width = 0, height = 0;
  bool topDown = false;
  int bits = 0;
  std::size_t pixelOffset = 0, rowBytes = 0;
  std::array<Channel, 3> channels;  // red, green, blue; direct colour only
  std::vector<Rgb565> palette;      // palettised only, always 1 << bits entries
};

// Little-endian fields of a file whose header length was checked up front.
class Fields {
 public:
  explicit Fields(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // Fields are little-endian: bytes 0x34 0x12 read as 0x1234.
  std::uint32_t u16(std::size_t at) const { return bytes_[at] | bytes_[at + 1] << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  std::int32_t i32(std::size_t at) const { return std::int32_t(u32(at)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

class BmpParser {
 public:
  BmpParser(const std::string& name, std::span<const std::uint8_t> bytes)
      : name_(name), bytes_(bytes), fields_(bytes) {}

  BmpLayout layout() const {
    // The 14-byte file header plus 4 bytes are needed to read the info header size at offset 14.
    require(bytes_.size() >= kFileHeaderSize + 4, "too short to be a BMP picture");
    require(bytes_[0] == 'B' && bytes_[1] == 'M', "not a BMP picture (no BM signature)");
    const std::uint32_t infoSize = fields_.u32(14);
    // Only these info header sizes are accepted; anything else fails with the size in the message.
    require(infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124,
            "unsupported BMP header of " + std::to_string(infoSize) + " bytes");
    require(bytes_.size() >= kFileHeaderSize + infoSize, "truncated BMP header");

    BmpLayout layout;
    // Read as 64-bit so negating the most negative 32-bit height cannot overflow; -height bounds
    // top-down pictures.
    const std::int64_t width = fields_.i32(18), height = fields_.i32(22);
    require(width > 0 && height != 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
                -height <= kMaxPictureSide,
            "bad picture size " + std::to_string(width) + " x " + std::to_string(height));
    layout.width = int(width);
    // A negative height marks rows stored top to bottom.
    layout.height = int(height < 0 ? -height : height);
    layout.topDown = height < 0;
    layout.bits = int(fields_.u16(28));
    // Validates bits before rowBytes uses it, so rowBytes below is never zero.
    readColours(layout, fields_.u32(30), infoSize);

    layout.pixelOffset = fields_.u32(10);
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, giving (72 + 31) / 32 * 4 = 12
    // bytes.
    layout.rowBytes = (std::size_t(layout.width) * layout.bits + 31) / 32 * 4;
    // Dividing the remaining bytes by rowBytes checks that every row fits without multiplying
    // height by rowBytes.
    require(layout.pixelOffset <= bytes_.size() &&
                (bytes_.size() - layout.pixelOffset) / layout.rowBytes >= std::size_t(layout.height),
            "pixel data is truncated");
    return layout;
  }

 private:
  void require(bool condition, const std::string& problem) const {
    if (!condition) throw DataError(name_, 0, problem);
  }

  void readColours(BmpLayout& layout, std::uint32_t compression, std::uint32_t infoSize) const {
    const int bits = layout.bits;
    const bool direct = bits == 16 || bits == 24 || bits == 32;
    require(direct || bits == 1 || bits == 4 || bits == 8,
            "unsupported colour depth of " + std::to_string(bits) + " bits");
    // Bit-field masks are refused for 24-bit pictures; any other compression fails.
    require(compression == kPlainRgb || (compression == kBitFields && bits != 24),
            "compressed BMP pictures (type " + std::to_string(compression) + ") are not supported");
    if (!direct) return readPalette(layout, infoSize);
    if (compression == kBitFields) {
      // The masks follow a 40-byte header and sit at the same place inside longer ones.
      require(bytes_.size() >= kFileHeaderSize + 52, "truncated colour masks");
      layout.channels = {Channel(fields_.u32(54)), Channel(fields_.u32(58)), Channel(fields_.u32(62))};
    } else if (bits == 16) {
      // Without masks, 16-bit pixels are 5-5-5; 32-bit pixels use the 24-bit layout and ignore the
      // top byte.
      layout.channels = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    } else {
      layout.channels = {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF)};
    }
  }

  void readPalette(BmpLayout& layout, std::uint32_t infoSize) const {
    const std::size_t capacity = std::size_t(1) << layout.bits;
    const std::uint32_t used = fields_.u32(46);
    // A used count of 0, or one larger than the depth allows, means the full 1 << bits entries.
    const std::size_t count = used == 0 || used > capacity ? capacity : used;
    const std::size_t start = kFileHeaderSize + infoSize;
    require(bytes_.size() >= start + 4 * count, "truncated colour palette");
    // Indices past a short palette show black rather than failing the picture.
    layout.palette.assign(capacity, 0);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* entry = &bytes_[start + 4 * i];  // blue, green, red, unused
      layout.palette[i] = rgb565(entry[2], entry[1], entry[0]);
    }
  }

  std::string name_;
  std::span<const std::uint8_t> bytes_;
  Fields fields_;
};

void decodeRow(const BmpLayout& layout, const std::uint8_t* in, Rgb565* out) {
  const int bits = layout.bits;
  if (bits <= 8) {
    // At 4 bits there are 2 pixels per byte with mask 0xF: x = 0 shifts by 4 and x = 1 by 0.
    const int perByte = 8 / bits, mask = (1 << bits) - 1;
    for (int x = 0; x < layout.width; ++x) {
      const int shift = 8 - bits * (x % perByte + 1);  // leftmost pixel in the high bits
      out[x] = layout.palette[(in[x / perByte] >> shift) & mask];
    }
    return;
  }
  const int bytesPerPixel = bits / 8;
  const auto& [red, green, blue] = layout.channels;
  for (int x = 0; x < layout.width; ++x, in += bytesPerPixel) {
    std::uint32_t pixel = 0;
    // Builds the pixel from little-endian bytes, last byte first.
    for (int b = bytesPerPixel - 1; b >= 0; --b) pixel = pixel << 8 | in[b];
    out[x] = rgb565(red(pixel), green(pixel), blue(pixel));
  }
}

}  // namespace

Bitmap loadBmp(const std::filesystem::path& file) { return decodeBmp(asBytes(readPictureBytes(file)), file.string()); }

Bitmap decodeBmp(std::span<const std::uint8_t> bytes, const std::string& name) {
  const BmpLayout layout = BmpParser(name, bytes).layout();
  Bitmap picture(layout.width, layout.height);
  for (int y = 0; y < layout.height; ++y) {
    // Bottom-up files store the top picture row last, so row y reads stored row height - 1 - y.
    const int stored = layout.topDown ? y : layout.height - 1 - y;
    decodeRow(layout, &bytes[layout.pixelOffset + layout.rowBytes * stored], picture.row(y));
  }
  return picture;
}

}  // namespace vx
