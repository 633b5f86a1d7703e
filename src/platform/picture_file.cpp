#include "platform/picture_file.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/data_error.h"
#include "platform/picture_bytes.h"

namespace vx {

std::vector<std::uint8_t> readPictureBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), 0, "cannot open the picture");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw DataError(file.string(), 0, "cannot read the picture");
  return bytes;
}

Bitmap loadPicture(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == ".bmp") return loadBmp(file);
  if (extension == ".jpg" || extension == ".jpeg") return loadJpeg(file);
  throw DataError(file.string(), 0, "unknown picture type (expected .bmp, .jpg or .jpeg)");
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (bitmap.empty()) return false;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap.width(), bitmap.height());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    const Rgb565* in = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x)
      out[x] = std::uint32_t(red565(in[x]) << 16 | green565(in[x]) << 8 | blue565(in[x]));
  }
  cairo_surface_mark_dirty(surface);
  // Through a temporary file, so a reader never sees half a picture.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::error_code ec;
  const bool written = cairo_surface_write_to_png(surface, temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (written) std::filesystem::rename(temporary, file, ec);
  if (!written || ec) std::filesystem::remove(temporary, ec);
  return written && !ec;
}

}  // namespace vx
