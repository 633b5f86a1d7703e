/*
 * Exercises switchWarheads, which flips a ship's torpedoKind between 1 (special) and 2 (standard).
 * Warheads that are ready in the tubes of a fitted group go back to the old kind's magazine. Every
 * tube is then cleared and marked reloadable only as far as the new kind's stock reaches, and a
 * loading line naming the new warhead by faction and class may be left in ReportLines[4].
 * loadedShip builds the starting ship, and allotted checks the clearing and reads back which tubes
 * were allotted.
 */
#include <gtest/gtest.h>

#include <string>

#include "ships/power.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

// One present group of two launchers with two and one slots, every slot
// holding a torpedo; a second group that is not fitted.
Tlod loadedShip(byte kind, int specialStock, int standardStock) {
  // torpedoStock[1] holds the special kind and torpedoStock[2] the standard kind, matching
  // torpedoKind values 1 and 2.
  Tlod ship;
  ship.factionCode = 1;
  ship.torpedoKind = kind;
  ship.torpedoStock[1] = specialStock;
  ship.torpedoStock[2] = standardStock;
  TorpedoGroup& group = ship.torpedoGroups[1];
  group.present = 1;
  group.launcherCount = 2;
  group.slotCount[1] = 2;
  group.slotCount[2] = 1;
  for (int launcher = 1; launcher <= 2; ++launcher)
    for (int slot = 1; slot <= group.slotCount[launcher]; ++slot) {
      group.slots[launcher][slot] = TorpedoSlot{};
      group.slots[launcher][slot].ready = 1;
      group.slots[launcher][slot].reloadable = 1;
      // A nonzero counter lets allotted check that the switch resets it to 0.
      group.slots[launcher][slot].reloadCounter = 150;
    }
  ship.torpedoGroups[2].slots[1][1].reloadCounter = 99;  // not fitted: left alone
  return ship;
}

// reloadable of the three slots, in order.
std::string allotted(const Tlod& ship) {
  // Every tube is expected to be emptied and its counter reset, whether it was allotted or not.
  const auto& slots = ship.torpedoGroups[1].slots;
  std::string marks;
  for (const TorpedoSlot* slot : {&slots[1][1], &slots[1][2], &slots[2][1]}) {
    EXPECT_EQ(slot->reloadCounter, 0);
    EXPECT_EQ(slot->ready, 0);
    marks += slot->reloadable ? '1' : '0';
  }
  return marks;
}

class SwitchWarheads : public ::testing::Test {
 protected:
  testing::HeadlessGame game;
  TForm1& form = game.form;
};

TEST_F(SwitchWarheads, TubesGoBackToTheOldMagazineAndAreAllottedFromTheNewOne) {
  Tlod ship = loadedShip(2, 2, 10);
  // Set beforehand so the test can see a switch to special warheads clear the latch.
  form.Latches.exhaustedReported = 1;
  switchWarheads(form, ship);
  EXPECT_EQ(ship.torpedoKind, 1);
  // The three loaded tubes return their warheads: 10 + 3 = 13.
  EXPECT_EQ(ship.torpedoStock[2], 13);
  EXPECT_EQ(ship.torpedoStock[1], 2);  // drawn only when a tube starts reloading
  EXPECT_EQ(allotted(ship), "110");    // two warheads for three tubes
  EXPECT_EQ(ship.torpedoGroups[2].slots[1][1].reloadCounter, 99);
  EXPECT_EQ(form.ReportLines[4], "Loading Quantum warheads");
  EXPECT_EQ(form.Latches.exhaustedReported, 0);

  switchWarheads(form, ship);  // empty tubes return nothing
  EXPECT_EQ(ship.torpedoKind, 2);
  EXPECT_EQ(ship.torpedoStock[1], 2);
  // The standard magazine now holds 13, which is enough for all three tubes.
  EXPECT_EQ(allotted(ship), "111");
  EXPECT_EQ(form.ReportLines[4], "Loading Photon warheads");
}

TEST_F(SwitchWarheads, WithoutSpecialWarheadsTheTubesReloadTheSameKind) {
  Tlod ship = loadedShip(2, 0, 1);
  form.Latches.exhaustedReported = 1;
  switchWarheads(form, ship);
  // With no special warheads the kind stays 2, no loading line is made and the latch is kept.
  EXPECT_EQ(ship.torpedoKind, 2);
  // 1 in stock plus the 3 returned gives 4.
  EXPECT_EQ(ship.torpedoStock[2], 4);
  EXPECT_EQ(allotted(ship), "100");  // allotted from the stock before the return
  EXPECT_EQ(form.ReportLines[4], "");
  EXPECT_EQ(form.Latches.exhaustedReported, 1);
}

TEST_F(SwitchWarheads, LoadingLineFollowsFactionAndClass) {
  struct Case {
    byte kind;  // before the switch
    byte faction;
    const char* className;
    const char* line;
  };
  // Kind 2 before the switch means the line names the special warhead, and kind 1 means the
  // standard one. The standard warhead is Photon except for the faction 4 Raptor class, and
  // faction 4's special warhead gets no line at all.
  const Case cases[] = {
      {2, 1, "Heron class CL", "Loading Quantum warheads"},
      {2, 1, "Endgame Wayfarer", "Loading Transphasic torpedoes"},
      {2, 2, "Tessel class BB-TS", "Loading Chroniton torpedoes"},
      {2, 2, "Heron class CL", "Loading Ion warheads"},
      {2, 3, "Heron class CL", "Loading Plasma warheads"},
      {2, 4, "Heron class CL", ""},
      {2, 5, "Heron class CL", "Loading Gravitic warheads"},
      {2, 6, "Heron class CL", "Loading Polaron warheads"},
      {1, 3, "Heron class CL", "Loading Photon warheads"},
      {1, 4, "Raptor class WD-FS", "Loading Tricobalt warheads"},
  };
  for (const Case& c : cases) {
    Tlod ship = loadedShip(c.kind, 5, 5);
    ship.factionCode = c.faction;
    ship.className = c.className;
    // Cleared for each case so that a line from an earlier case cannot stand as the newest line.
    form.ReportLines = {};
    switchWarheads(form, ship);
    EXPECT_EQ(form.ReportLines[4], c.line) << c.className << " of faction " << int(c.faction);
  }
}

TEST_F(SwitchWarheads, LoadingLineIsNotRepeatedWhileNewest) {
  Tlod ship = loadedShip(1, 5, 5);
  // The same text this switch would produce, already standing as the newest shown line.
  form.ReportLines[1] = "Loading Photon warheads";
  switchWarheads(form, ship);
  EXPECT_EQ(form.ReportLines[4], "");
}

}  // namespace
}  // namespace vx
