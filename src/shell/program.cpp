#include "shell/program.h"

#include <cstdio>
#include <optional>

#include "frontend/gallery.h"
#include "frontend/sound_export.h"
#include "platform/data_error.h"
#include "shell/form.h"
#include "shell/form_create.h"
#include "shell/state_json.h"

namespace vx {

int runGame(const ProgramOptions& options, Backend& backend) {
  try {
    if (!options.dumpSoundsDir.empty()) {
      exportBuiltInSounds(options.dumpSoundsDir);
      return 0;
    }
    TForm1 form(backend, DataTree(executableDirectory()), options.seed);
    FormCreate(form);
    std::optional<Gallery> gallery;
    if (options.gallery) {
      gallery.emplace(form);
      form.menutimer.onTimer = [&gallery] { gallery->tick(); };
    }
    form.loop.run(options.ticks, [&form] { return form.Terminated; });
    if (!options.stateJsonFile.empty()) writeStateJson(form, options.stateJsonFile);
  } catch (const DataError& error) {
    std::fprintf(stderr, "vexlor: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace vx
