#include "shell/program.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "assets/sound_bank.h"
#include "assets/sound_export.h"
#include "frontend/battle_start.h"
#include "frontend/fleet_setup.h"
#include "frontend/gallery.h"
#include "platform/data_error.h"
#include "platform/user_folder.h"
#include "shell/form_components.h"
#include "shell/form_create.h"
#include "shell/state_json.h"
#include "ships/catalogue_listing.h"
#include "state/form.h"

namespace vx {

std::optional<int> runTool(const ProgramOptions& options) {
  if (!options.listShips && options.dumpSoundsDir.empty()) return std::nullopt;
  try {
    if (options.listShips) listShips(DataTree(executableDirectory()), std::cout);
    if (!options.dumpSoundsDir.empty()) exportBuiltInSounds(options.dumpSoundsDir);
  } catch (const DataError& error) {
    std::fprintf(stderr, "vexlor: %s\n", error.what());
    return 1;
  }
  return 0;
}

int runGame(const ProgramOptions& options, Backend& backend) {
  try {
    TForm1 form(backend, DataTree(executableDirectory()),
                DataTree(userDataRoot(executableDirectory(), options.userDir)), options.seed);
    loadFormComponents(form);
    // In a window the sounds are made beside the first frames rather than
    // before them, and are ready before anyone plays them.
    std::jthread soundMaker;
    if (!options.headless) soundMaker = std::jthread([&form] { makeBuiltInSounds(form.shared->sounds); });
    FormCreate(form);
    if (options.battle()) {
      form.SoundLevel = byte(options.soundLevel);
      form.EffectsLevel = byte(options.effectsLevel);
      setUpFleets(form, options.sideOne, options.sideTwo);
      assignTargetsAutomatically(form);
      startBattle(form);
    }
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
