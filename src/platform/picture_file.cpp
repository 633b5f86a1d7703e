/*
 * Reads picture files within the size limit, picks a decoder by the file's extension, and writes a
 * Bitmap as PNG. For PNG, the rows are copied into a cairo image surface and the encoded bytes are
 * streamed into a string before being written out.
 */
#include "platform/picture_file.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "platform/data_error.h"
#include "platform/picture_bytes.h"
#include "platform/whole_file.h"
#include "platform/wide_rows.h"

namespace vx {

std::string readPictureBytes(const std::filesystem::path& file) {
  return readWholeFile(file, file.string(), kMaxPictureBytes);
}

Bitmap loadPicture(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // Lowercased first, so '.JPG' and '.Jpeg' are accepted.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == ".bmp") return loadBmp(file);
  if (extension == ".jpg" || extension == ".jpeg") return loadJpeg(file);
  // Anything else, including no extension at all, is refused with a DataError naming the file.
  throw DataError(file.string(), 0, "unknown picture type (expected .bmp, .jpg or .jpeg)");
}

namespace {

// cairo's write callback: each chunk is appended to the std::string passed as closure, and it
// always reports success.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The PNG file's bytes, or "" when cairo cannot make them.
std::string encodePng(const Bitmap& bitmap) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap.width(), bitmap.height()), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < bitmap.height(); ++y)
    widenRow(bitmap.row(y), reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride), bitmap.width(), 0);
  // Required after writing to the surface's data directly, so cairo works from the new contents.
  cairo_surface_mark_dirty(surface.get());
  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS) return {};
  return png;
}

}  // namespace

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // An empty bitmap and a cairo failure both end as an empty string and raise the same error.
  const std::string png = bitmap.empty() ? std::string() : encodePng(bitmap);
  if (png.empty()) throw DataError(file.string(), 0, "cannot be written: no picture to write");
  writeFileAtomically(file, png);
}

}  // namespace vx
