// The cost of one battle tick with ten ships, with and without the picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "frontend/fleet_setup.h"
#include "platform/backend.h"
#include "setup/battle_creation.h"
#include "shell/battle_tick.h"
#include "shell/form.h"
#include "shell/form_create.h"

namespace vx {
namespace {

struct TenShipBattle {
  std::unique_ptr<Backend> backend = makeHeadlessBackend({});
  TForm1 form{*backend, DataTree(executableDirectory()), 7u};

  TenShipBattle() {
    FormCreate(form);
    form.EffectsLevel = 3;
    setUpFleets(form, {3, 5, 8, 13, 20}, {42, 43, 44, 46, 50});
    assignTargetsAutomatically(form);
    vytvorlodezacnihru(form);
    form.Paused = form.QuoteShowing = 0;
    // Bring everyone on screen, damaged and smoking, so every layer draws.
    for (int n = 2; n <= form.ShipCount; ++n) {
      form.Ships[n].x = form.CentreX + (n % 5 - 2) * 150;
      form.Ships[n].y = form.CentreY + (n < 6 ? -150 : 150);
    }
  }

  void keepSmoking() {
    for (int n = 1; n <= form.ShipCount; ++n) form.Ships[n].damageEffectFrame.fill(0);
  }
};

void BattleTickDrawn(benchmark::State& state) {
  TenShipBattle battle;
  for (auto _ : state) {
    battle.keepSmoking();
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
    TimerTimer(battle.form);
  }
}
BENCHMARK(BattleTickWithoutPicture)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace vx
