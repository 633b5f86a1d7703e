/*
 * Turns top-down 8-bit RGB rows into BMP or JPEG bytes in memory. The BMP is built by hand, with
 * little-endian headers and its rows written bottom-up; the JPEG goes through libjpeg, which
 * writes into a buffer it allocates.
 */
#include "platform/picture_encoders.h"

#include <cstdio>
#include <cstddef>
#include <cstdlib>

#include <jpeglib.h>

namespace vx {

namespace {

// Low byte first, the little-endian order BMP headers use.
void put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v & 255));
  out.push_back(static_cast<unsigned char>((v >> 8) & 255));
}

void put32(std::vector<unsigned char>& out, unsigned v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

// BGR rows padded to four bytes.
std::vector<unsigned char> encodeBmp24(const std::vector<unsigned char>& rgb, int width, int height) {
  // Rounds each row up to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3) & ~3 =
  // 16.
  const unsigned rowBytes = (unsigned(width) * 3 + 3) & ~3u;
  const unsigned imageBytes = rowBytes * unsigned(height);
  std::vector<unsigned char> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  // The file size: the 14-byte file header and the 40-byte info header make the 54, plus the
  // pixels.
  put32(out, 54 + imageBytes);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, unsigned(width));
  // A positive height tells readers the rows run bottom-up, which the loop below writes.
  put32(out, unsigned(height));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, imageBytes);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    const unsigned char* row = &rgb[std::size_t(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      // BMP stores blue, green, red, while the source gives r, g, b.
      out.push_back(row[x * 3 + 2]);
      out.push_back(row[x * 3 + 1]);
      out.push_back(row[x * 3 + 0]);
    }
    for (unsigned pad = unsigned(width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& rgb, int width, int height,
                                      int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates buffer and sets size as it writes; both are complete once
  // jpeg_finish_compress returns.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE keeps the quantisation tables within what baseline JPEG allows.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(&rgb[std::size_t(info.next_scanline) * width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<unsigned char> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  // libjpeg got the buffer with malloc, so it is released with free after its bytes are copied
  // out.
  std::free(buffer);
  return out;
}

}  // namespace vx
