// Ship 1's autopilot: which keys it holds in hand-built situations, and that
// those keys, pressed and let go as it does, work through the command step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ships/test_player_commands_fixture.h"
#include "sim/autopilot.h"

namespace vx {
namespace {

using sim::Autopilot;
using sim::chooseKeys;
using sim::holds;
using sim::KeySet;

// Ship 1 at rest, bow along +x, shields full; its target 2000 units dead ahead.
class AutopilotTest : public PlayerCommandsTest {
 protected:
  // Both ships get every shield arc full, radius 30 and faction code 1; the target starts 2000
  // dead ahead, and placeEnemy moves it relative to ship 1.
  AutopilotTest() {
    for (Tlod* ship : {&own(), &enemy()}) {
      ship->shield.fill(1000);  // 100 %
      ship->shieldPct.fill(10);
      ship->radius = 30;
      ship->factionCode = 1;
    }
    placeEnemy(2000, 0);
  }

  void placeEnemy(double dx, double dy) {
    enemy().x = own().x + dx;
    enemy().y = own().y + dy;
  }

  // chooseKeys only reads the form, so looped cases can share one fixture. heldLastTick is what
  // was held on the previous tick, which decides whether a one-shot key is let go.
  KeySet keys(const KeySet& heldLastTick = {}) const { return chooseKeys(form, heldLastTick); }

  // The autopilot at the controls for a number of ticks of the command step.
  void fly(int ticks) {
    // Each tick the autopilot sets the keys first, and the command step acts on them in that same
    // tick.
    for (int t = 0; t < ticks; ++t) {
      autopilot.pressKeys(form);
      tick();
    }
  }

  Autopilot autopilot;
};

// Lists the held keys by name for failure messages; each KeySet position is the Key with that
// value.
std::string names(const KeySet& keys) {
  std::string text;
  for (std::size_t k = 0; k < keys.size(); ++k)
    if (keys[k]) text += std::string(keyName(Key(k))) + " ";
  return text;
}

// The keys expected held and expected let go in one situation.
void expectKeys(const KeySet& chosen, const std::vector<Key>& held, const std::vector<Key>& free,
                const std::string& situation) {
  // Keys named in neither list are left unchecked.
  for (Key key : held) EXPECT_TRUE(holds(chosen, key)) << situation << ": " << keyName(key) << " not held, holds " << names(chosen);
  for (Key key : free) EXPECT_FALSE(holds(chosen, key)) << situation << ": " << keyName(key) << " held";
}

TEST_F(AutopilotTest, SteersKeepsSpeedAndFiresWhatReaches) {
  struct Case {
    std::string situation;
    double dx, dy, speed;
    std::vector<Key> held, free;
  };
  // The bow points along +x, port is -y and starboard +y. Range picks the weapons: only C at 3000,
  // C, V and Space at 1500, none at 5000. Speed is kept at 8 from afar, cut with Num2 at 100, and
  // raised with Num8 when crawling at 1.
  const std::vector<Case> cases = {
      {"far ahead, at rest", 5000, 0, 0, {Key::Num8}, {Key::Num4, Key::Num6, Key::Num2, Key::C, Key::V, Key::Space}},
      {"to port", 0, -1000, 8, {Key::Num4}, {Key::Num6}},
      {"to starboard", 0, 1000, 8, {Key::Num6}, {Key::Num4}},
      {"astern, a little to starboard", -1000, 100, 8, {Key::Num6}, {Key::Num4}},
      {"under two steps off the bow", 1000, 40, 8, {}, {Key::Num4, Key::Num6}},
      {"in torpedo range only, at top speed", 3000, 0, 8, {Key::C}, {Key::V, Key::Space, Key::Num8, Key::Num2}},
      {"in reach of everything", 1500, 0, 8, {Key::C, Key::V, Key::Space}, {}},
      {"very close, at top speed", 100, 0, 8, {Key::Num2}, {Key::Num8}},
      {"very close, crawling", 100, 0, 1, {Key::Num8}, {Key::Num2}},
  };
  for (const Case& c : cases) {
    placeEnemy(c.dx, c.dy);
    own().speed = c.speed;
    expectKeys(keys(), c.held, c.free, c.situation);
  }
}

TEST_F(AutopilotTest, ReinforcesTheCollapsingArcThatFacesTheTarget) {
  // Up, Right, Left and Down reinforce arcs 1 to 4: bow, starboard, port and aft.
  const std::vector<Key> arrows = {Key::Up, Key::Right, Key::Left, Key::Down};
  struct Case {
    std::string situation;
    double dx, dy;
    int arc;  // the arc nearly gone
    int energy;
    byte emitter;
    std::vector<Key> held;  // no other arrow
  };
  // An arc at 10 % is reinforced only if it faces the target, energy is at least 50 and its
  // emitter works; a damaged emitter still counts as working, an inoperative one does not.
  const std::vector<Case> cases = {
      {"bow, target ahead", 1000, 0, 1, 1000, kIntact, {Key::Up}},
      {"starboard, target to starboard", 0, 1000, 2, 1000, kDamaged, {Key::Right}},
      {"port, target to port", 0, -1000, 3, 1000, kIntact, {Key::Left}},
      {"aft, target astern", -1000, 0, 4, 50, kIntact, {Key::Down}},
      {"bow, target to starboard", 0, 1000, 1, 1000, kIntact, {}},
      {"bow, too little energy", 1000, 0, 1, 49, kIntact, {}},
      {"bow, emitter out of action", 1000, 0, 1, 1000, kInoperative, {}},
  };
  for (const Case& c : cases) {
    // Shields, energy and emitters are reset for each case, since nothing else restores them
    // between rows.
    own().shield.fill(1000);
    own().shield[c.arc] = 100;  // 10 %
    own().energy = c.energy;
    own().shieldEmitterState.fill(kIntact);
    own().shieldEmitterState[c.arc] = c.emitter;
    placeEnemy(c.dx, c.dy);
    std::vector<Key> free;
    // Every arrow not expected to be held must be free.
    for (Key arrow : arrows)
      if (std::find(c.held.begin(), c.held.end(), arrow) == c.held.end()) free.push_back(arrow);
    expectKeys(keys(), c.held, free, c.situation);
  }
  own().shield[1] = 200;  // 20 % is still holding
  own().shieldEmitterState.fill(kIntact);
  placeEnemy(1000, 0);
  expectKeys(keys(), {}, arrows, "bow at 20 %");
}

TEST_F(AutopilotTest, RetreatsOnlyWhenAloneBadlyHitAndWilling) {
  struct Case {
    std::string situation;
    double hull;  // of 1000
    int faction;
    bool allyAlive;
    bool warpUnderWay;
    bool pressed;
  };
  // Num1 is pressed only when the ally on ship 3 is dead, the hull is low (250 presses, 400 does
  // not), the faction is 1, 3 or 4, and no warp is engaged.
  const Case cases[] = {
      {"lone, a quarter of hull", 250, 1, false, false, true},
      {"lone, cautious faction", 150, 3, false, false, true},
      {"lone, other cautious faction", 150, 4, false, false, true},
      {"lone, faction that never runs", 150, 2, false, false, false},
      {"lone, assimilating faction", 150, 5, false, false, false},
      {"lone, faction of the Primacy", 150, 6, false, false, false},
      {"an ally still fights", 150, 1, true, false, false},
      {"hull still holding", 400, 1, false, false, false},
      {"warp already under way", 150, 1, false, true, false},
  };
  for (const Case& c : cases) {
    // Ship 3 joins as the ally, and its hull alone decides whether it still fights.
    form.ShipCount = 3;
    form.Ships[3] = soundShip(1, 100, 100);
    form.Ships[3].hull = c.allyAlive ? 1000 : 0;
    own().hull = c.hull;
    own().factionCode = byte(c.faction);
    own().warpEngage = c.warpUnderWay;
    EXPECT_EQ(holds(keys(), Key::Num1), c.pressed) << c.situation;
  }
}

TEST_F(AutopilotTest, LetsGoOfOneShotKeysForATickButHoldsTheRest) {
  own().shield[1] = 100;
  own().hull = 200;
  placeEnemy(1500, 300);
  // First tick: Up for the bow at 10 %, Num1 for 200 hull, Num6 for the target 300 to starboard,
  // Num8 from rest, and all three weapons at 1500.
  const KeySet first = keys();
  expectKeys(first, {Key::Up, Key::Num1, Key::Num6, Key::Num8, Key::C, Key::V, Key::Space}, {}, "first tick");
  // Given the first tick's keys as held, Up and Num1 are let go while steering, speed and weapons
  // stay held.
  expectKeys(keys(first), {Key::Num6, Key::Num8, Key::C, Key::V, Key::Space}, {Key::Up, Key::Num1}, "next tick");
}

TEST_F(AutopilotTest, DoesNothingWithoutALivingShipOrALivingEnemyTarget) {
  placeEnemy(1000, 300);
  own().hull = 0;
  // Each case gives no key at all: ship 1 dead, the target dead, or the target on side 1.
  EXPECT_TRUE(keys().none()) << names(keys());
  own().hull = 1000;
  enemy().hull = 0;
  EXPECT_TRUE(keys().none()) << names(keys());
  enemy().hull = 1000;
  enemy().side = 1;  // a friendly target is never fired on
  EXPECT_TRUE(keys().none()) << names(keys());
}

TEST_F(AutopilotTest, BringsTheBowRoundAndHoldsIt) {
  placeEnemy(0, -1000);  // a quarter turn to port
  fly(30);
  // The heading settles at 192 within 30 ticks and stays there for ten more, by which time speed
  // has reached maxSpeed.
  EXPECT_EQ(own().heading, 192);
  fly(10);
  EXPECT_EQ(own().heading, 192);
  EXPECT_DOUBLE_EQ(own().speed, own().maxSpeed);
}

TEST_F(AutopilotTest, TapsTheShieldKeySoEveryPressReinforces) {
  // The bow arc is knocked back to 10 % before every tick, so the autopilot wants it reinforced
  // each time.
  for (int t = 0; t < 4; ++t) {
    own().shield[1] = 100;  // knocked down again at once
    fly(1);
  }
  // A one-shot key is let go on the tick after it is pressed, so four ticks give two presses at 50
  // energy each: 1000 - 100.
  EXPECT_EQ(own().energy, 1000 - 2 * 50);  // pressed, let go, pressed, let go
}

TEST_F(AutopilotTest, EngagesEmergencyWarpAndThenLeavesTheKeyAlone) {
  own().hull = 200;
  own().factionCode = 4;
  // With 200 hull and faction 4, one tick sets both fleeing and warpEngage.
  fly(1);
  EXPECT_EQ(own().fleeing, 1);
  EXPECT_EQ(own().warpEngage, 1);
  own().warping = 1;  // a press now would drop the ship out of warp
  own().warpEngage = 0;
  fly(5);
  // No drop-out began, so Num1 was not pressed again while the ship was at warp.
  EXPECT_EQ(own().leavingWarp, 0);
}

}  // namespace
}  // namespace vx
