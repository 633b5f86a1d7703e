#pragma once
// Files read and written whole. Reads take only plain files of a bounded size,
// so a link to a device or a huge file cannot hang the game or eat its memory;
// writes go through a temporary file renamed over the target, so a full disk
// or a crash never leaves a cut-off file in place of the old one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

// The bytes of a plain file of at most maxBytes. Throws DataError naming
// displayName when the file is missing, not a plain file, larger or unreadable.
std::string readWholeFile(const std::filesystem::path& file, const std::string& displayName,
                          std::uintmax_t maxBytes);

// Whether a write waits for the disk: a player's files must survive a power
// cut; the generator's data tree is made again whole when a run fails, and
// syncing its 600 files would cost the build seconds.
enum class Flush { ToDisk, ToCache };

// Writes the bytes to a temporary file in the target's folder, flushes it
// and renames it over the target. A device such as /dev/stdout, which cannot
// be replaced, is written in place. Any failure, a full disk included, is a
// DataError naming the file, and the old file stays as it was.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);

// Whether writeFileAtomically could write the file now: tried before a long
// run that would otherwise end in finding its output unwritable.
bool canWriteFile(const std::filesystem::path& file);

}  // namespace vx
