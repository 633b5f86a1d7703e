#pragma once
// Where everything the game writes goes: profiles, settings, statistics,
// prestige and saved battles. Game paths ("data\profiles\x.dat") are written
// below this root exactly as they are read below the program's directory.
#include <filesystem>
#include <optional>

namespace vx {

// The program's directory when a writable data folder sits beside it (a build
// tree or a portable copy keeps working as it always has), otherwise
// $XDG_DATA_HOME/vexlor (by default ~/.local/share/vexlor): an installed game,
// whose data lies in ../share/vexlor, never writes there. An explicit folder
// (--user-dir) wins over both.
std::filesystem::path userDataRoot(const std::filesystem::path& executableDir,
                                   const std::optional<std::filesystem::path>& explicitRoot = {});

}  // namespace vx
