// JPEG reading through libjpeg, with its fatal-error exit turned into a DataError.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/data_error.h"
#include "platform/picture_bytes.h"
#include "platform/picture_file.h"

namespace vx {

namespace {

// libjpeg reports errors through a callback that must not return: it jumps
// back into decodeJpeg with the message kept here.
struct ErrorTrap {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the trap
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void abandonDecoding(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  info->err->format_message(info, trap->message);
  std::longjmp(trap->jump, 1);
}

// Warnings mean damaged data (a truncated file would decode with a grey
// bottom): we refuse such pictures rather than show them half drawn.
void onMessage(j_common_ptr info, int level) {
  if (level < 0) abandonDecoding(info);
}

// JPEG pictures are drawn with black as the transparent colour, and the noise
// the compression leaves in their black backgrounds would paint dark boxes
// over the star field: near-black pixels are snapped to exact black.
constexpr int kBlackNoise = 10;

// Room for the largest picture decoded progressively (3 components of 2-byte
// coefficients), more than any of the game's pictures needs.
constexpr long kMaxJpegWorkingBytes = 3L * 2 * kMaxPictureSide * kMaxPictureSide / 2;

Rgb565 snappedPixel(const JSAMPLE* rgb) {
  const bool nearBlack = rgb[0] <= kBlackNoise && rgb[1] <= kBlackNoise && rgb[2] <= kBlackNoise;
  return nearBlack ? Rgb565(0) : rgb565(rgb[0], rgb[1], rgb[2]);
}

// False with the trap's message on failure. longjmp may skip no destructor, so
// only trivially destructible locals live here; the caller owns everything else.
bool decodeJpeg(jpeg_decompress_struct& info, ErrorTrap& trap, std::span<const std::uint8_t> bytes,
                Bitmap& picture) {
  if (setjmp(trap.jump)) return false;
  jpeg_create_decompress(&info);
  // A progressive picture keeps all its coefficients in memory; past this a
  // lying header fails instead of taking hundreds of megabytes.
  info.mem->max_memory_to_use = kMaxJpegWorkingBytes;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width > unsigned(kMaxPictureSide) || info.image_height > unsigned(kMaxPictureSide)) {
    std::snprintf(trap.message, sizeof trap.message, "picture size %u x %u is too large",
                  info.image_width, info.image_height);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture.resize(int(info.output_width), int(info.output_height));
  JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    jpeg_read_scanlines(&info, line, 1);
    Rgb565* out = picture.row(int(info.output_scanline) - 1);
    for (JDIMENSION x = 0; x < info.output_width; ++x) out[x] = snappedPixel(line[0] + 3 * x);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

Bitmap loadJpeg(const std::filesystem::path& file) { return decodeJpeg(asBytes(readPictureBytes(file)), file.string()); }

Bitmap decodeJpeg(std::span<const std::uint8_t> bytes, const std::string& name) {
  Bitmap picture;
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = abandonDecoding;
  trap.manager.emit_message = onMessage;
  const bool decoded = decodeJpeg(info, trap, bytes, picture);
  jpeg_destroy_decompress(&info);
  if (!decoded) throw DataError(name, 0, std::string("bad JPEG picture: ") + trap.message);
  return picture;
}

}  // namespace vx
