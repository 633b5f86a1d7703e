#include "platform/key_map_file.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/data_error.h"
#include "platform/text_file.h"

namespace vx {

namespace {

// Far more than any key map needs; a bigger file is not one.
constexpr std::uintmax_t kLargestKeyMap = 64 * 1024;

std::string readBytes(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) throw DataError(file.string(), 0, "cannot be read: " + ec.message());
  if (size > kLargestKeyMap) throw DataError(file.string(), 0, "too large for a key map");
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) throw DataError(file.string(), 0, "cannot be read");
  return bytes;
}

}  // namespace

KeyMap loadKeyMapFile(const DataTree& userFiles, const std::function<void(const std::string&)>& report) {
  try {
    const std::optional<std::filesystem::path> file = userFiles.find(kKeyMapPath);
    if (!file) {
      writeTextFile(userFiles.forWriting(kKeyMapPath), keyMapLines(KeyMap{}));
      return KeyMap{};
    }
    KeyMapReading reading = readKeyMap(readBytes(*file), file->string());
    for (const DataError& problem : reading.problems) report(problem.what());
    return reading.map;
  } catch (const DataError& error) {
    report(error.what());
    return KeyMap{};
  }
}

}  // namespace vx
