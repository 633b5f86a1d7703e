/*
 * Loads the player's key map from the user files, first writing the defaults out when no file
 * exists. Every failure becomes a report, and the caller still gets a map.
 */
#include "platform/key_map_file.h"

#include <optional>

#include "platform/data_error.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"

namespace vx {

namespace {

// Far more than any key map needs; a bigger file is not one.
constexpr std::uintmax_t kLargestKeyMap = 64 * 1024;

}  // namespace

KeyMap loadKeyMapFile(const DataTree& userFiles, const std::function<void(const std::string&)>& report) {
  try {
    const std::optional<std::filesystem::path> file = userFiles.find(kKeyMapPath);
    if (!file) {
      // If this write throws DataError, the catch below reports it and the defaults are still
      // returned.
      writeTextFile(userFiles.forWriting(kKeyMapPath), keyMapLines(KeyMap{}));
      return KeyMap{};
    }
    KeyMapReading reading = readKeyMap(readWholeFile(*file, file->string(), kLargestKeyMap), file->string());
    for (const DataError& problem : reading.problems) report(problem.what());
    return reading.map;
  } catch (const DataError& error) {
    report(error.what());
    return KeyMap{};
  }
}

}  // namespace vx
