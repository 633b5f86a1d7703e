/*
 * Resolves a game path to a data file and decodes that file once per shared cache.
 */
#include "assets/picture_loading.h"

#include "platform/data_error.h"
#include "platform/picture_file.h"

namespace vx {

Bitmap loadGamePicture(const DataTree& files, OnceCache<Bitmap>& decoded, std::string_view gamePath) {
  const auto file = files.find(gamePath);
  if (!file) throw DataError(DataTree::display(gamePath), 0, "file not found");
  // The cache key is the resolved file's path, not the game path.
  return decoded.get(file->string(), [&] { return loadPicture(*file); });
}

}  // namespace vx
