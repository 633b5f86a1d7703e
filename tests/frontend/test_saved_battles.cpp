/*
 * Tests loading, saving and resetting battles in a headless menu. The fixture builds a two-ship
 * setup with known cost, enemy rating and budget. load lists the scenarios, finds the file's
 * 1-based index and loads it. Loading refunds the current fleet cost before charging the battle's
 * cost. Any refusal must leave the whole setup as expectSetupUntouched describes.
 */
#include <gtest/gtest.h>

#include "frontend/fleet_setup.h"
#include "frontend/info_panel.h"
#include "frontend/saved_battles.h"
#include "setup/scenario_files.h"
#include "support/battle_files.h"

namespace vx {
namespace {

using testing::duelBattle;
using testing::timesPlayed;
using testing::writeUserBattle;

// A menu with a hand-built fleet of 4150 prestige (a Lancet against a Skarn)
// and a budget of `prestige` left.
struct SavedBattles : ::testing::Test {
  testing::HeadlessGame game;
  TForm1& form = game.form;

  void SetUp() override {
    form.SoundOn = 1;
    setUpFleets(form, {0}, {42});
    form.SideOneTarget[1] = 1;
    form.PlayerFleetCost = 4150;
    form.EnemyRating = 6850;
    form.Prestige = 8000;
  }

  void load(const std::string& fileName) {
    listScenarios(form);
    // Reset to 0 so that a file missing from the list fails the assertion rather than loading a
    // stale index.
    form.ScenarioIndex = 0;
    for (int i = 1; i <= form.ScenarioCount; ++i)
      if (form.ScenarioList[i] == fileName) form.ScenarioIndex = i;
    ASSERT_NE(form.ScenarioIndex, 0) << fileName << " is not listed";
    loadSelectedBattle(form);
  }

  void expectSetupUntouched() const {
    EXPECT_EQ(form.FleetTotal, 2);
    EXPECT_EQ((std::array{form.SideOneClass[1], form.SideTwoClass[1]}), (std::array{0, 42}));
    EXPECT_EQ(form.SideOneTarget[1], 1);
    EXPECT_EQ(form.Prestige, 8000);
    EXPECT_EQ(form.PlayerFleetCost, 4150);
    EXPECT_EQ(form.EnemyRating, 6850);
    EXPECT_EQ(form.ScenarioName, "");
  }
};

// The budget is 8000 + 4150 − 12000 = 150. The enemy rating and classes 0 and 41 come from the
// file. The briefing fills two lines: the text and its "#".
TEST_F(SavedBattles, LoadingRefundsTheFleetAndChargesTheBattle) {
  writeUserBattle(game, "Trial.dat", duelBattle(12000, "Hold the line.\n#\n"));
  load("Trial.dat");
  EXPECT_EQ(form.Prestige, 8000 + 4150 - 12000);
  EXPECT_EQ(form.PlayerFleetCost, 12000);
  EXPECT_EQ(form.EnemyRating, 5950);
  EXPECT_EQ(form.ScenarioName, "Trial");
  EXPECT_EQ((std::array{form.SideOneClass[1], form.SideTwoClass[1]}), (std::array{0, 41}));
  EXPECT_EQ(form.TextLines[1], "Hold the line.");
  EXPECT_EQ(form.TextLineCount, 2);
}

// The most that can be spent is 8000 + 4150 = 12150, so 12151 is refused by one.
TEST_F(SavedBattles, ABattleBeyondTheBudgetIsRefusedAndTheSetupStays) {
  writeUserBattle(game, "Trial.dat", duelBattle(12151, "#\n"));
  load("Trial.dat");
  EXPECT_EQ(form.TextLines[1], "Not enough prestige to play this battle.");
  EXPECT_EQ(form.TextLines[2], "Prestige required : 12151");
  EXPECT_TRUE(isRefusalMessage(form.TextLines[1]));
  EXPECT_EQ(timesPlayed(form, "Notavailable"), 1);
  expectSetupUntouched();
}

TEST_F(SavedBattles, AMalformedBattleIsRefusedInRedNamingFileAndLine) {
  writeUserBattle(game, "Broken.dat", duelBattle(100, "#\nadvanced\nSHIP\n7\n$\n"));
  load("Broken.dat");
  EXPECT_TRUE(isRefusalMessage(form.TextLines[1])) << form.TextLines[1];
  EXPECT_EQ(form.TextLines[2], "data/scenarios/Broken.dat, line 14");
  EXPECT_EQ(form.TextLines[3], "ship number must be from 1 to 2, found 7");
  EXPECT_EQ(timesPlayed(form, "Notavailable"), 1);
  expectSetupUntouched();
}

// Saving writes to the user folder, selects the new entry and loads it back. Refunding and then
// charging the same 4150 leaves prestige at 8000.
TEST_F(SavedBattles, SavingWritesTheUserFolderAndLoadsTheBattleAgain) {
  form.Edit1.text = "Duel";
  saveBattle(form);
  EXPECT_TRUE(std::filesystem::exists(game.userFolder.root / "data" / "scenarios" / "Duel.dat"));
  ASSERT_GE(form.ScenarioIndex, 1);
  EXPECT_EQ(form.ScenarioList[form.ScenarioIndex], "Duel.dat");
  EXPECT_EQ(form.ScenarioName, "Duel");
  EXPECT_EQ(form.Prestige, 8000) << "refunded and charged the same cost";
  EXPECT_EQ(form.PlayerFleetCost, 4150);
  EXPECT_EQ(form.EnemyRating, 6850);
  EXPECT_EQ(form.TextLineCount, 1);
}

// The names cover empty and parent paths, separators, device names, a trailing dot, a leading
// space, the placeholder text and a 17-letter name. Each is refused, and no file appears in the
// folder or above it.
TEST_F(SavedBattles, UnsafeBattleNamesAreRefused) {
  for (const char* name : {"", "..", "../up", "a/b", "a\\b", "CON", "nul.x", "trail.", " lead", "Set battle name",
                           "seventeen-letters"}) {
    SCOPED_TRACE(name);
    form.Edit1.text = name;
    saveBattle(form);
    EXPECT_EQ(form.TextLines[1], "This battle name cannot be used.");
    EXPECT_TRUE(isRefusalMessage(form.TextLines[1]));
    expectSetupUntouched();
  }
  EXPECT_FALSE(std::filesystem::exists(game.userFolder.root / "data"));
  EXPECT_FALSE(std::filesystem::exists(game.userFolder.root.parent_path() / "up.dat"));
}

// Reset empties both sides and all targets, clears the station flag, costs and name, and returns
// to add mode with its prompt.
TEST_F(SavedBattles, ResetClearsBothFleetsAndTheBattle) {
  form.ScenarioName = "Trial";
  form.ScenarioHasStation = 1;
  resetFleetSetup(form);
  EXPECT_EQ(form.FleetTotal, 0);
  EXPECT_EQ((std::array{form.SideCount[1], form.SideCount[2]}), (std::array{0, 0}));
  EXPECT_EQ(form.SideOneTarget[1], 0);
  EXPECT_EQ(form.ScenarioHasStation, 0);
  EXPECT_EQ(form.PlayerFleetCost, 0);
  EXPECT_EQ(form.EnemyRating, 0);
  EXPECT_EQ(form.ScenarioName, "");
  EXPECT_EQ(form.SetupMode, 1);
  EXPECT_EQ(form.TextLines[1], "Add ships onto the map");
}

}  // namespace
}  // namespace vx
