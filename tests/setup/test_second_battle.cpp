/*
 * Checks that a battle created after another one starts exactly as one created in a fresh game, so
 * nothing the first battle changed leaks into the second. battleStart copies into comparable
 * structs what a leftover could show: every ship slot up to kMaxShips, report lines and timers,
 * report latches, stasis, end flags and key delays. The defaulted operator== compares them field
 * by field. createBattle reseeds the random generator with the same value each time, so both games
 * draw the same numbers while the ships are created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/fleet_setup.h"
#include "setup/battle_creation.h"
#include "shell/battle_tick.h"
#include "shell/form_create.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

// Both battles are created from this seed, which is what makes an exact comparison of the two
// starts possible.
constexpr std::uint32_t kBattleSeed = 77;

// What a ship starts a battle with, as far as a left-over could show.
struct ShipStart {
  std::string className;
  double hull, armour, energy, speed, x, y;
  std::array<double, 4> shields;
  int target, heading, torpedoKind, torpedoStockOne, torpedoStockTwo, aiOrder, aiOrderTimer;
  int cloaked, opacity, warping, pursuit, departed, tractorActive, assistCalled;
  bool operator==(const ShipStart&) const = default;
};

struct BattleStart {
  int shipCount;
  std::vector<ShipStart> ships;  // every place of the array, used or not
  std::array<std::string, 4> reportLines;
  std::array<int, 3> reportTimers;
  std::array<int, 10> latches;
  std::array<int, 2> sideInStasis;
  // endFlags holds the four end flags packed as 1, 2, 4 and 8 (see battleStart), and keyDelays is
  // the sum of five delay counters.
  int stasisTimer, endFlags, keyDelays;
  bool operator==(const BattleStart&) const = default;
};

// Shield arcs are read at indices 1 to 4 and torpedo stocks at 1 and 2, as the Tlod arrays are
// used here.
ShipStart shipStart(const Tlod& s) {
  return {s.className,      s.hull,           s.armour,
          double(s.energy), s.speed,          s.x,
          s.y,              {s.shield[1], s.shield[2], s.shield[3], s.shield[4]},
          s.target,         s.heading,        s.torpedoKind,
          s.torpedoStock[1], s.torpedoStock[2], s.aiOrder,
          s.aiOrderTimer,   s.cloaked,        s.opacity,
          s.warping,        s.pursuit,        s.departed,
          s.tractorActive,  s.assistCalled};
}

// Side-one destroyed is worth 1, side-two destroyed 2, enemy escaped 4 and player escaped 8. For
// example, only EnemyEscaped set gives 4, so flags of 0 or 1 give a distinct number for each mix.
BattleStart battleStart(const TForm1& f) {
  BattleStart start{f.ShipCount, {}, {f.ReportLines[1], f.ReportLines[2], f.ReportLines[3], f.ReportLines[4]},
                    {f.ReportTimers[1], f.ReportTimers[2], f.ReportTimers[3]}, {}, {f.SideInStasis[1], f.SideInStasis[2]},
                    f.StasisTimer, f.SideOneDestroyed + 2 * f.SideTwoDestroyed + 4 * f.EnemyEscaped + 8 * f.PlayerEscaped,
                    f.Delays.warheads + f.Delays.beams + f.SingleKeyDelay + f.SalvoKeyDelay + f.PulseKeyDelay};
  const ReportLatches& l = f.Latches;
  start.latches = {l.exhaustedReported, l.theirArmourHalf, l.theirHullDamaged, l.theirHullSevere,
                   l.theirHullBreached, l.targetDestroyed,  l.ourArmourHalf,    l.ourHullDamaged,
                   l.ourHullSevere,     l.ourHullBreached};
  // Every slot from 1 to kMaxShips is captured, so a ship left over from a bigger earlier fleet
  // shows up in a slot the new battle does not use.
  for (int n = 1; n <= kMaxShips; ++n) start.ships.push_back(shipStart(f.Ships[n]));
  return start;
}

void createBattle(TForm1& form, const std::vector<int>& sideOne, const std::vector<int>& sideTwo) {
  // Reseeding before fleets and targets are set makes the creation draw the same random numbers in
  // both games.
  form.random.seed(kBattleSeed);
  form.AutotargetStart = 1;
  setUpFleets(form, sideOne, sideTwo);
  assignTargetsAutomatically(form);
  vytvorlodezacnihru(form);
}

void fight(TForm1& form, int ticks) {
  // Both flags are cleared so TimerTimer runs battle ticks instead of waiting behind the loading
  // quote; endTick closes each tick's input.
  form.Paused = form.QuoteShowing = 0;
  for (int t = 0; t < ticks; ++t) {
    TimerTimer(form);
    form.Input.endTick();
  }
}

const std::vector<int> kSecondSideOne = {3}, kSecondSideTwo = {42};

TEST(SecondBattle, StartsExactlyAsInAFreshRun) {
  testing::HeadlessGame fresh;
  FormCreate(fresh.form);
  createBattle(fresh.form, kSecondSideOne, kSecondSideTwo);

  testing::HeadlessGame run;
  TForm1& form = run.form;
  FormCreate(form);
  // Seven ships fill slots 1 to 7, of which the two-ship second battle uses only 1 and 2.
  createBattle(form, {3, 8, 9}, {42, 43, 44, 45});  // more ships than the next battle
  fight(form, 300);
  // Ship 1 out of warheads of both kinds, and a stasis field on the enemy.
  Tlod& ship1 = form.Ships[1];
  // Emptying both torpedo stocks and their groups lets the next ticks report exhaustion, setting a
  // latch the new battle has to clear.
  ship1.torpedoStock.fill(0);
  ship1.torpedoKind = 2;
  ship1.hasTorpedoes = 1;
  ship1.torpedoGroups = {};
  form.SideInStasis[2] = 1;
  form.StasisTimer = 600;
  // A negative hull makes the next tick count ship 3 as destroyed.
  form.Ships[3].hull = -1;
  fight(form, 5);
  // These asserts make sure the first battle really left state behind; without it the comparison
  // would prove nothing.
  ASSERT_EQ(form.Latches.exhaustedReported, 1);
  ASSERT_EQ(form.SideInStasis[2], 1);

  createBattle(form, kSecondSideOne, kSecondSideTwo);
  EXPECT_EQ(battleStart(form), battleStart(fresh.form));
}

}  // namespace
}  // namespace vx
