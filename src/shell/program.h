#pragma once
// One run of the game on a given backend: create the form, run its timers,
// write what was asked for at the end.
#include "platform/backend.h"
#include "shell/command_line.h"

namespace vx {

// Returns the process exit status. Problems with data files are reported on
// stderr naming the file.
int runGame(const ProgramOptions& options, Backend& backend);

}  // namespace vx
