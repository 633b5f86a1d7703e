// The cost of one battle tick with ten ships, with and without the picture.
// Defences are restored every tick, so all ten keep fighting for as long as
// a benchmark runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "frontend/fleet_setup.h"
#include "hud/status_panel.h"
#include "platform/backend.h"
#include "platform/user_folder.h"
#include "setup/battle_creation.h"
#include "shell/battle_tick.h"
#include "shell/form_components.h"
#include "shell/form_create.h"
#include "state/form.h"

namespace vx {
namespace {

struct TenShipBattle {
  std::unique_ptr<Backend> backend;
  TForm1 form;

  explicit TenShipBattle(std::unique_ptr<Backend> shownOn = makeHeadlessBackend({}))
      : backend(std::move(shownOn)),
        form{*backend, DataTree(executableDirectory()), DataTree(userDataRoot(executableDirectory())), 7u} {
    loadFormComponents(form);
    FormCreate(form);
    form.EffectsLevel = 3;
    setUpFleets(form, {3, 5, 8, 13, 20}, {42, 43, 44, 46, 50});
    assignTargetsAutomatically(form);
    vytvorlodezacnihru(form);
    form.Paused = form.QuoteShowing = 0;
    form.HudMode = 1;          // the full panel with its wings and the alert frame
    form.FleetListShown = 1;   // and a status row for every ship
    // Bring everyone on screen, damaged and smoking, so every layer draws.
    for (int n = 2; n <= form.ShipCount; ++n) {
      form.Ships[n].x = form.CentreX + (n % 5 - 2) * 150;
      form.Ships[n].y = form.CentreY + (n < 6 ? -150 : 150);
    }
    fresh = form.Ships;
  }

  void keepSmoking() {
    for (int n = 1; n <= form.ShipCount; ++n) form.Ships[n].damageEffectFrame.fill(0);
  }

  // Nobody dies: the battle goes on with ten ships.
  void keepEveryoneAlive() {
    for (int n = 1; n <= form.ShipCount; ++n) {
      Tlod& ship = form.Ships[n];
      ship.hull = fresh[n].hull;
      ship.armour = fresh[n].armour;
      ship.shield = fresh[n].shield;
    }
  }

  // Every ship orders every weapon to fire every tick and every weapon is
  // ready again at once, so the shooting never stops.
  void openFireForever() {
    for (Key key : {Key::C, Key::V, Key::Space}) form.Input.setKey(key, true);  // ship 1 fires by keys
  }

  void keepFiring() {
    for (int n = 1; n <= form.ShipCount; ++n) {
      Tlod& ship = form.Ships[n];
      ship.fireBeams = ship.firePulse = ship.fireSalvo = 1;
      rearm(ship);
    }
    keepEveryoneAlive();
  }

  static void rearm(Tlod& ship) {
    for (int i = 1; i <= ship.beamCount; ++i)
      if (!ship.beamFiring[i]) ship.beamCharge[i] = ship.beamMaxCharge[i];
    for (TorpedoGroup& group : ship.torpedoGroups)
      for (auto& tube : group.slots)
        for (TorpedoSlot& slot : tube) slot.ready = 1;
    for (PulseGroup& group : ship.pulseGroups)
      for (auto& cannon : group.slots)
        for (PulseSlot& slot : cannon) slot.reloadProgress = slot.reloadTime;
  }

  decltype(TForm1::Ships) fresh;
};

void BattleTickDrawn(benchmark::State& state) {
  TenShipBattle battle;
  for (auto _ : state) {
    battle.keepSmoking();
    battle.keepEveryoneAlive();
    TimerTimer(battle.form);
  }
}
BENCHMARK(BattleTickDrawn)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same tick with the picture shrunk to a single pixel: what is left is
// the game's own work plus the drawing calls clipping everything away.
void BattleTickWithoutPicture(benchmark::State& state) {
  TenShipBattle battle;
  battle.form.Draw.setMode(1, 1);
  for (auto _ : state) {
    battle.keepSmoking();
    battle.keepEveryoneAlive();
    TimerTimer(battle.form);
  }
}
BENCHMARK(BattleTickWithoutPicture)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The tick as the simulator runs it: drawing switched off, so every drawing
// entry point returns at once.
void BattleTickDrawingOff(benchmark::State& state) {
  TenShipBattle battle;
  battle.form.Draw.setDrawingEnabled(false);
  for (auto _ : state) {
    battle.keepEveryoneAlive();
    TimerTimer(battle.form);
  }
}
BENCHMARK(BattleTickDrawingOff)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BattleTickAllWeaponsFiring(benchmark::State& state) {
  TenShipBattle battle;
  battle.openFireForever();
  for (auto _ : state) {
    battle.keepSmoking();
    battle.keepFiring();
    TimerTimer(battle.form);
  }
}
BENCHMARK(BattleTickAllWeaponsFiring)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The first frames in a window try each way of showing them; timing starts
// after the choice.
void settlePresenting(TenShipBattle& battle) {
  for (int i = 0; i < 40; ++i) TimerTimer(battle.form);
}

// The battle in a real window (range 0: full screen, 1: the 1024 x 768
// window), ready to time; none without a display (DISPLAY unset).
std::unique_ptr<TenShipBattle> battleInWindow(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display");
    return nullptr;
  }
  std::unique_ptr<TenShipBattle> battle;
  try {
    battle = std::make_unique<TenShipBattle>(makeSdlBackend({.windowed = state.range(0) == 1}));
  } catch (const std::exception& failure) {  // the X server may refuse a new connection for a moment
    state.SkipWithError(failure.what());
    return nullptr;
  }
  settlePresenting(*battle);
  state.SetLabel(state.range(0) == 1 ? "1024x768 window" : "full screen");
  return battle;
}

// The drawn tick shown in a real window, present included: full screen on
// the desktop, then the 1024 x 768 window. Needs a display (DISPLAY set).
void BattleTickInWindow(benchmark::State& state) {
  const std::unique_ptr<TenShipBattle> battle = battleInWindow(state);
  if (!battle) return;
  for (auto _ : state) {
    battle->keepSmoking();
    battle->keepEveryoneAlive();
    TimerTimer(battle->form);
  }
}
BENCHMARK(BattleTickInWindow)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Only the present: the same finished battle frame shown again and again.
void PresentInWindow(benchmark::State& state) {
  const std::unique_ptr<TenShipBattle> battle = battleInWindow(state);
  if (!battle) return;
  for (auto _ : state) battle->backend->present(battle->form.Draw.surface());
}
BENCHMARK(PresentInWindow)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The status panel on its own, over a frame the battle has drawn.
void StatusPanelAlone(benchmark::State& state) {
  TenShipBattle battle;
  TimerTimer(battle.form);
  for (auto _ : state) statusPanel(battle.form);
}
BENCHMARK(StatusPanelAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace vx
