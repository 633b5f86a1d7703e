/*
 * Turns one tick of menu input into actions. A clicked button goes through run to the setup,
 * settings, scenario or statistics helpers. Then a right click cycles the setup mode, the
 * controls-help key is handled, and Escape leaves for the credits screen. Most actions play a menu
 * sound first. Start is the only command that hands over to a battle, and handleMenuCommands then
 * returns false at once, skipping the rest of the tick.
 */
#include "frontend/menu_commands.h"

#include "frontend/battle_start.h"
#include "frontend/controls_help.h"
#include "frontend/menu_buttons.h"
#include "frontend/menu_settings.h"
#include "frontend/menu_sound.h"
#include "frontend/saved_battles.h"
#include "frontend/statistics_view.h"

namespace vx {

namespace {

// Setup modes run from 1 to kSetupModes, and the right-click cycle in handleMenuCommands wraps 4
// back to 1.
constexpr int kSetupModes = 4;
// saveSetup refuses to save once this many scenarios exist.
constexpr int kMaxScenarios = 50;
// The FrontEndState value that menutimerTimer dispatches to creditsTick.
constexpr int kCreditsScreen = 4;

// Side 1 and side 2 each need a count above zero before a battle can be started or saved.
bool bothFleetsManned(const TForm1& form) { return form.SideCount[1] > 0 && form.SideCount[2] > 0; }

void chooseSetupMode(TForm1& form, int mode) {
  form.SetupMode = byte(mode);
  playMenuSound(form, "beep");
}

void leaveMenu(TForm1& form) {
  playMenuSound(form, "confirm");
  form.FrontEndState = kCreditsScreen;
}

// Prev and next: the saved battles in a ring.
void stepScenario(TForm1& form, int step) {
  // With no saved battles there is nothing to step to, so the unavailable sound answers instead.
  if (form.ScenarioCount <= 0) return playMenuSound(form, "notavailable");
  playMenuSound(form, "confirm");
  const int index = form.ScenarioIndex + step;
  // The index wraps at both ends. With 5 battles, index 1 stepped by -1 gives 0, which becomes 5;
  // index 5 stepped by +1 gives 6, which becomes 1.
  form.ScenarioIndex = index < 1 ? form.ScenarioCount : index > form.ScenarioCount ? 1 : index;
  loadSelectedBattle(form);
}

void saveSetup(TForm1& form) {
  // Ignored without any sound when a side is empty or the scenario list is full.
  if (!bothFleetsManned(form) || form.ScenarioCount >= kMaxScenarios) return;
  playMenuSound(form, "confirm");
  saveBattle(form);
}

void showStatisticsView(TForm1& form) {
  playMenuSound(form, "confirm");
  showStatistics(form);
}

void resetSetup(TForm1& form) {
  playMenuSound(form, "back");
  resetFleetSetup(form);
}

// Returns false once a battle has started.
bool run(TForm1& form, MenuCommand command) {
  switch (command) {
    case MenuCommand::Add:
    case MenuCommand::Target:
    case MenuCommand::Remove:
    case MenuCommand::Autotarget: chooseSetupMode(form, setupModeOf(command)); break;
    case MenuCommand::Reset: resetSetup(form); break;
    case MenuCommand::Start:
      // With an empty side, Start does nothing and the menu carries on.
      if (!bothFleetsManned(form)) break;
      startBattle(form);
      // The battle has taken over, so the caller must draw no more menu this tick.
      return false;
    case MenuCommand::Exit: leaveMenu(form); break;
    case MenuCommand::Effects: stepEffectsLevel(form); break;
    case MenuCommand::Sounds: stepSoundLevel(form); break;
    case MenuCommand::Prev: stepScenario(form, -1); break;
    case MenuCommand::Next: stepScenario(form, +1); break;
    case MenuCommand::SaveBattle: saveSetup(form); break;
    case MenuCommand::Stats: showStatisticsView(form); break;
  }
  return true;
}

}  // namespace

bool handleMenuCommands(TForm1& form) {
  // When no button was clicked the optional is empty and dispatch is skipped.
  if (const auto command = clickedMenuButton(form))
    if (!run(form, *command)) return false;
  // The cycle goes 1, 2, 3, 4 and back to 1; a mode of 0 also becomes 1.
  if (form.RightClick) chooseSetupMode(form, form.SetupMode % kSetupModes + 1);
  handleControlsHelpKey(form);
  if (form.Input.key(Key::Esc)) leaveMenu(form);
  return true;
}

}  // namespace vx
