/*
 * Writes generated assets into a data folder: `bmp`, `jpeg` and `text` encode their content and
 * hand the bytes to `writeFileAtomically`. Each of them first calls `prepare`, which creates any
 * missing parent folders and records the path it was given. `writeFileList` turns those recorded
 * paths into the sorted list in ".generated". It lists only what was recorded before the call, so
 * it belongs after the last write.
 */
#include "assetgen/asset_output.h"

#include <algorithm>
#include <cctype>

#include "platform/picture_encoders.h"
#include "platform/whole_file.h"

namespace vx::assetgen {

namespace {

void writeFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  writeFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      Flush::ToCache);
}

}  // namespace

// Strips at most one leading data-folder prefix, taking the first match in list order. It then
// turns '\' into '/' and lowercases everything up to the last '/'. Example: "data\Menu\Cube",
// ".bmp" becomes "Menu\Cube", then "Menu/Cube"; fileStart is 5, so the result is "menu/Cube.bmp".
std::string AssetOutput::dataPath(std::string_view gamePath, std::string_view extension) {
  for (const std::string_view prefix : {"\\data\\", "data\\", "/data/", "data/"})
    if (gamePath.starts_with(prefix)) {
      gamePath.remove_prefix(prefix.size());
      break;
    }
  std::string path(gamePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  const auto fileStart = path.rfind('/') + 1;  // 0 when there is no folder
  // The lowercased range [0, fileStart) includes the final '/' but stops before the file name, so
  // the name keeps its case.
  std::transform(path.begin(), path.begin() + std::ptrdiff_t(fileStart), path.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return path + std::string(extension);
}

AssetOutput::AssetOutput(std::filesystem::path contentDir, std::filesystem::path dataDir)
    : content_(std::move(contentDir)), data_(std::move(dataDir)) {}

// Files go under data_, but files_ records the relative path as passed, so the list holds
// game-style paths rather than disk paths.
std::filesystem::path AssetOutput::prepare(std::string_view path) {
  const auto file = data_ / std::filesystem::path(std::string(path));
  std::filesystem::create_directories(file.parent_path());
  files_.emplace_back(path);
  return file;
}

void AssetOutput::writeFileList() const {
  // Sorts a copy so the method can stay const and files_ keeps its call order.
  std::vector<std::string> files = files_;
  std::ranges::sort(files);
  files.erase(std::unique(files.begin(), files.end()), files.end());  // a picture painted twice
  std::vector<unsigned char> bytes;
  for (const std::string& file : files) {
    bytes.insert(bytes.end(), file.begin(), file.end());
    bytes.push_back('\n');
  }
  // Entries end in a bare '\n', unlike text(), which writes "\r\n".
  writeFile(data_ / ".generated", bytes);
}

void AssetOutput::bmp(std::string_view path, art::ArtImage& image, TColor background) {
  // Flattens the image over the given background before encoding.
  writeFile(prepare(path), encodeBmp24(image.toRgb(background), image.width(), image.height()));
}

void AssetOutput::jpeg(std::string_view path, art::ArtImage& image, int quality) {
  // JPEG output always flattens over black; there is no background parameter.
  writeFile(prepare(path), encodeJpeg(image.toRgb(colors::black), image.width(), image.height(), quality));
}

void AssetOutput::text(std::string_view path, const std::vector<std::string>& lines) {
  std::vector<unsigned char> bytes;
  for (const auto& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    // Every line, the last included, ends in "\r\n"; an empty lines vector gives an empty file.
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  writeFile(prepare(path), bytes);
}

}  // namespace vx::assetgen
