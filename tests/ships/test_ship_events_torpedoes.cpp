/*
 * Checks the exhausted-torpedo report of shipEvents. A ship with torpedoes and a fitted launcher,
 * with no reloadable tube and an empty magazine for its current kind, gets a line naming the
 * warhead by kind, faction and class. The special warhead report is made again once its line is no
 * longer newest. The standard warhead report is held back by Latches.exhaustedReported, which
 * switchWarheads clears when it loads special warheads.
 */
#include "ships/power.h"
#include "ships/test_ship_events_fixture.h"

namespace vx {
namespace {

constexpr std::string_view kOutOfPhotons = "We have exhausted our complement of Photon torpedoes.";

class ExhaustedTorpedoes : public ShipEventsTest {
 protected:
  // Ship 1 with one launcher of two empty slots and empty magazines.
  void emptyMagazines(byte kind, byte faction = 1, std::string className = "Heron class CL") {
    // Group 3 gets one launcher with two slots, neither of them reloadable.
    resetBattle();
    own().torpedoKind = kind;
    own().factionCode = faction;
    own().className = std::move(className);
    own().hasTorpedoes = 1;
    TorpedoGroup& group = own().torpedoGroups[3];
    group.present = 1;
    group.launcherCount = 1;
    group.slotCount[1] = 2;
  }
  void pushOut() {
    // A newer line pushes the exhausted report out of entry 1.
    post(form.ReportLines, "something else");
    tick();
  }
};

TEST_F(ExhaustedTorpedoes, ReportNamesTheWarheadByFactionAndClass) {
  struct Case {
    byte kind;
    byte faction;
    const char* className;
    std::string_view report;
  };
  // Kind 2 is Photon for every case but the faction 3 Raptor, which is Tricobalt; faction 4 has no
  // special name and gets no report.
  const Case cases[] = {
      {1, 1, "Heron class CL", "We have exhausted our complement of Quantum torpedoes."},
      {1, 1, "Endgame Wayfarer", "We have exhausted our complement of Transphasic torpedoes."},
      {1, 1, "Tessel class BB-TS", "We have exhausted our complement of Chroniton torpedoes."},
      {1, 2, "Tessel class BB-TS", "We have exhausted our complement of Ion torpedoes."},
      {1, 3, "Heron class CL", "We have exhausted our complement of Plasma torpedoes."},
      {1, 4, "Heron class CL", ""},
      {1, 5, "Heron class CL", "We have exhausted our complement of Gravitic torpedoes."},
      {1, 6, "Heron class CL", "We have exhausted our complement of Polaron torpedoes."},
      {2, 3, "Raptor class WD-FS", "We have exhausted our complement of Tricobalt torpedoes."},
      {2, 2, "Raptor class WD-FS", kOutOfPhotons},
      {2, 4, "Heron class CL", kOutOfPhotons},
  };
  for (const Case& c : cases) {
    emptyMagazines(c.kind, c.faction, c.className);
    tick();
    EXPECT_EQ(form.ReportLines[1], c.report) << c.className << " of faction " << int(c.faction);
  }
}

TEST_F(ExhaustedTorpedoes, AnArmedTubeOrAWarheadInTheMagazineHoldsTheReportBack) {
  emptyMagazines(1);
  // A single reloadable tube is enough to hold the report back.
  own().torpedoGroups[3].slots[1][2].reloadable = 1;
  tick();
  EXPECT_EQ(form.ReportLines[1], "");
  emptyMagazines(1);
  // One special warhead in the magazine also holds the report back.
  own().torpedoStock[1] = 1;
  tick();
  EXPECT_EQ(form.ReportLines[1], "");
}

TEST_F(ExhaustedTorpedoes, AShipWithoutTubesHasNothingToRunOutOf) {
  for (byte kind : {1, 2}) {
    // resetBattle fits no launcher.
    resetBattle();  // no launcher, empty magazines
    own().torpedoKind = kind;
    tick();
    EXPECT_EQ(form.ReportLines[1], "") << "warhead kind " << int(kind);
  }
}

TEST_F(ExhaustedTorpedoes, SpecialWarheadsAreReportedAgainOnceNoLongerNewest) {
  emptyMagazines(1);
  tick();
  // Once pushed out, the special report is due again on the next tick.
  pushOut();
  tick();
  EXPECT_EQ(form.ReportLines[1], "We have exhausted our complement of Quantum torpedoes.");
}

TEST_F(ExhaustedTorpedoes, StandardWarheadsAreReportedOnceUntilSpecialOnesAreLoaded) {
  emptyMagazines(2);
  tick();
  EXPECT_EQ(form.ReportLines[1], kOutOfPhotons);
  pushOut();
  tick();
  // The latch keeps the standard report from coming back.
  EXPECT_EQ(form.ReportLines[1], "something else");

  // Switching to special warheads with one in stock clears the latch.
  own().torpedoStock[1] = 1;
  switchWarheads(form, own());
  own().torpedoStock[1] = 0;
  // Empties the allotted tube again so that switching back leaves nothing reloadable.
  own().torpedoGroups[3].slots[1][1].reloadable = 0;
  switchWarheads(form, own());
  // Back on kind 2 with the latch cleared, the standard report is made again.
  tick();
  EXPECT_EQ(form.ReportLines[1], kOutOfPhotons);
}

}  // namespace
}  // namespace vx
