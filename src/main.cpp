// vexlor: the game. See --help for the options.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/failure_message.h"
#include "shell/command_line.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  vx::ProgramOptions options;
  try {
    // Every argument after the program name.
    options = vx::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const vx::UsageError& error) {
    std::fprintf(stderr, "vexlor: %s\n%s", error.what(), vx::usageText());
    // A usage error prints the problem and the usage text to stderr and exits with status 2.
    return 2;
  }
  if (options.help) {
    std::printf("%s", vx::usageText());
    return 0;
  }
  // When runTool yields a status, it becomes the exit code and no backend is created.
  if (const auto status = vx::runTool(options)) return *status;
  std::unique_ptr<vx::Backend> backend;
  try {
    backend = options.headless
                  ? vx::makeHeadlessBackend({options.scriptFile, options.framesDir, options.frameEvery})
                  : vx::makeSdlBackend({options.windowed, "Vexlor : Grimtide 2"});
  } catch (...) {
    std::fprintf(stderr, "vexlor: %s\n", vx::currentFailure().c_str());
    return 2;
  }
  return vx::runGame(options, *backend);
}
