/*
 * Runs either a windowless tool or the game. runTool handles the ship listing and the sound
 * export. runGame seeds a recording, folds a script's recorded header into the options and calls
 * playGame. It passes the backend directly, or an InputRecorder wrapping it, and then writes the
 * recording. playGame builds the form, loads the key map and components, and may start a battle or
 * the gallery. It then runs the loop until the tick limit or until the form terminates, keeping
 * ticksRun current throughout.
 */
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
#include "platform/failure_message.h"
#include "platform/input_recorder.h"
#include "platform/key_map_file.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "platform/user_folder.h"
#include "shell/form_components.h"
#include "shell/form_create.h"
#include "shell/recording.h"
#include "shell/state_json.h"
#include "ships/catalogue_listing.h"
#include "state/form.h"

namespace vx {

// Both tools can run in one call. Any exception is printed on stderr and gives exit status 1.
std::optional<int> runTool(const ProgramOptions& options) {
  if (!options.listShips && options.dumpSoundsDir.empty()) return std::nullopt;
  try {
    if (options.listShips) listShips(DataTree(programDataRoot(executableDirectory())), std::cout);
    if (!options.dumpSoundsDir.empty()) exportBuiltInSounds(options.dumpSoundsDir);
  } catch (...) {
    std::fprintf(stderr, "vexlor: %s\n", currentFailure().c_str());
    return 1;
  }
  return 0;
}

namespace {

void reportProblem(const std::string& message) { std::fprintf(stderr, "vexlor: %s\n", message.c_str()); }

// The game itself; `ticksRun` says how far it went, even when it stopped on
// a bad file.
int playGame(const ProgramOptions& options, Backend& backend, long& ticksRun) {
  try {
    TForm1 form(backend, DataTree(programDataRoot(executableDirectory())),
                DataTree(userDataRoot(executableDirectory(), options.userDir)), options.seed);
    // ticksRun is refreshed on every loop step. So when an exception leaves the loop, the
    // recording still carries the tick reached.
    const auto countTicks = [&] { ticksRun = form.loop.ticks(); };
    form.Input.setKeyMap(loadKeyMapFile(form.userFiles, reportProblem));
    loadFormComponents(form);
    // In a window the sounds are made beside the first frames rather than
    // before them, and are ready before anyone plays them.
    std::jthread soundMaker;
    // soundMaker is declared after the form and is destroyed first. Its jthread joins on leaving
    // the try block, normally or by exception, so the sounds finish before the form goes.
    if (!options.headless) soundMaker = std::jthread([&form] { makeBuiltInSounds(form.shared->sounds); });
    FormCreate(form);
    // With --battle, the sound and effects levels are set before the fleets and targets, and
    // startBattle runs before the loop begins.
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
      // This replaces the menutimer handler set by loadFormComponents, so that timer no longer
      // runs the menu or checks the screenshot key.
      form.menutimer.onTimer = [&gallery] { gallery->tick(); };
    }
    // The callback returns Terminated, which lets the game end the run before the tick limit.
    form.loop.run(options.ticks, [&form, &countTicks] {
      countTicks();
      return form.Terminated;
    });
    countTicks();
    if (!options.stateJsonFile.empty()) writeStateJson(form, options.stateJsonFile);
  } catch (...) {
    reportProblem(currentFailure());
    return 1;
  }
  return 0;
}

// A recording needs the seed the run is played with.
ProgramOptions seededForRecording(ProgramOptions options) {
  // The clock seed is stored in the options, so the header written afterwards names it and a
  // replay draws the same random numbers.
  if (!options.recordFile.empty() && !options.seed) options.seed = clockSeed();
  return options;
}

// Only DataError is caught here. A failed write turns even a successful run into status 1.
bool writeRecording(const InputRecorder& recorder, const ProgramOptions& options, long ticks) {
  try {
    writeTextFile(options.recordFile, recorder.script(recordingHeader(options, ticks)));
    return true;
  } catch (const DataError& error) {
    reportProblem(error.what());
    return false;
  }
}

}  // namespace

int runGame(const ProgramOptions& given, Backend& backend) {
  ProgramOptions options = seededForRecording(given);
  try {
    adoptRecordedOptions(options);
    // A ticks value still at 0 here means the script's header supplied no length.
    if (options.headless && !options.ticks) throw UsageError("--headless needs --ticks N: the script is no recording");
  } catch (...) {  // an unreadable script or a header the command line refuses
    reportProblem(currentFailure());
    return 1;
  }
  long ticks = 0;
  // Without --record the backend is used as is. Otherwise the recorder stands in for it, and its
  // script is written even when the game failed.
  if (options.recordFile.empty()) return playGame(options, backend, ticks);
  InputRecorder recorder(backend);
  const int status = playGame(options, recorder, ticks);
  return writeRecording(recorder, options, ticks) ? status : 1;
}

}  // namespace vx
