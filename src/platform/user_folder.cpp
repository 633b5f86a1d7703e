/*
 * Picks the root for everything the game writes: an explicit root made absolute, else the
 * executable's folder when its data subfolder is writable, else the XDG data home plus vexlor.
 */
#include "platform/user_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace vx {

namespace fs = std::filesystem;

namespace {

bool writableFolder(const fs::path& folder) {
  std::error_code error;
  // Creating files inside the folder needs both write and search permission.
  return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path xdgDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
  return fs::temp_directory_path();
}

}  // namespace

fs::path userDataRoot(const fs::path& executableDir, const std::optional<fs::path>& explicitRoot) {
  if (explicitRoot) return fs::absolute(*explicitRoot);
  if (writableFolder(executableDir / "data")) return executableDir;
  return xdgDataHome() / "vexlor";
}

}  // namespace vx
