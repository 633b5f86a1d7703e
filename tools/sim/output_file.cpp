/*
 * Writes a result file through a sibling ".tmp" file renamed over the target, so the target holds
 * either its old contents or all the new bytes.
 */
#include "sim/output_file.h"

#include <fstream>
#include <system_error>

#include "platform/data_error.h"

namespace vx::sim {

void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    // Closing flushes first, so a failure while flushing is also seen in the stream state.
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  // Renaming replaces any existing target; a failure is reported through the error code rather
  // than thrown.
  if (!error) std::filesystem::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    // The temporary file is removed on any failure and errors from that removal are ignored, so
    // the DataError below is what the caller sees.
    std::filesystem::remove(temporary, ignored);
    throw DataError(file.string(), 0, "cannot be written: " + error.message());
  }
}

}  // namespace vx::sim
