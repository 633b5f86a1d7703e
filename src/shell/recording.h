#pragma once
// A recorded session is a headless script whose header carries the options
// that shaped the run, so `--script FILE` alone plays it back.
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace vx {

// Comment lines for the top of the recording; `ticks` is how long the run
// went, so the replay stops at the same tick.
std::vector<std::string> recordingHeader(const ProgramOptions& options, long ticks);

// Takes the seed, length, battle and gallery a script's header recorded for
// every one of them the command line leaves open. A script without a header
// changes nothing; throws DataError when the script cannot be read and
// UsageError for a header the command line would refuse.
void adoptRecordedOptions(ProgramOptions& options);

}  // namespace vx
