#pragma once
// One run of the game on a given backend: create the form, run its timers,
// write what was asked for at the end.
#include <optional>

#include "platform/backend.h"
#include "shell/command_line.h"

namespace vx {

// Returns the process exit status. Problems with data files are reported on
// stderr naming the file.
int runGame(const ProgramOptions& options, Backend& backend);

// The designer's tools that need no window (--list-ships, --dump-sounds);
// nullopt when the options ask for the game itself.
std::optional<int> runTool(const ProgramOptions& options);

}  // namespace vx
