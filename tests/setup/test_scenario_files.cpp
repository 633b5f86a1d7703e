/*
 * Exercises the battle scenario files end to end. A fleet set up on the form is written with
 * writeScenario and read back by readScenario in a second game. Hand-built texts placed with
 * writeUserBattle go to readScenarioFile to check what is refused and on which line. The optional
 * advanced section after the briefing's "#" line is parsed by readAdvancedSection and applied by
 * adjustShip. Each test builds its own HeadlessGame and writes into that game's user folder; the
 * last tests list the bundled and user battles together and load every bundled one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frontend/fleet_setup.h"
#include "platform/data_error.h"
#include "setup/battle_creation.h"
#include "setup/scenario_advanced.h"
#include "setup/scenario_files.h"
#include "setup/scenario_format.h"
#include "shell/form_create.h"
#include "state/rounding.h"
#include "support/battle_files.h"

namespace vx {
namespace {

using testing::duelBattle;
using testing::guarded;
using testing::HeadlessGame;
using testing::writeUserBattle;

// Reads the whole file in binary mode, so the CR LF line ends the writer puts out stay in the
// string and are compared exactly.
std::string fileText(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

TEST(ScenarioFiles, ASavedBattleReadsBackAsItWasWritten) {
  HeadlessGame game;
  TForm1& form = game.form;
  // Side one gets ships of classes 3 and 0 and side two three ships, so the fleet total is 5.
  setUpFleets(form, {3, 0}, {41, 48, 42});
  form.SideOneTarget[1] = 3;
  form.SideOneTarget[2] = 5;  // its ship was removed: saved as none, so the file loads again
  form.PlayerFleetCost = 26150;
  form.EnemyRating = 86850;
  form.ScenarioName = "Duel";
  writeScenario(form);

  const std::filesystem::path file = game.userFolder.root / "data" / "scenarios" / "Duel.dat";
  // Layout traced from this case: total 5, side-one count 2, enemy count 3, then class and start
  // target for each side-one ship (3 and 3, then 0 and 0), the three enemy classes, the fleet cost
  // and the rating each followed by its check line, and the closing "#" with no briefing, every
  // line ending in CR LF.
  EXPECT_EQ(fileText(file), "5\r\n2\r\n3\r\n3\r\n3\r\n0\r\n0\r\n41\r\n48\r\n42\r\n26150\r\n489661\r\n86850\r\n1582261\r\n#\r\n");

  HeadlessGame other;
  writeUserBattle(other, "Duel.dat", fileText(file));
  // The reader takes the CR LF file as written; the EnemyRating saved above comes back as
  // ScenarioRating.
  readScenario(other.form, "Duel.dat");
  const TForm1& read = other.form;
  EXPECT_EQ(read.FleetTotal, 5);
  EXPECT_EQ((std::array{read.SideCount[1], read.SideCount[2]}), (std::array{2, 3}));
  EXPECT_EQ((std::array{read.SideOneClass[1], read.SideOneClass[2]}), (std::array{3, 0}));
  EXPECT_EQ((std::array{read.SideOneTarget[1], read.SideOneTarget[2]}), (std::array<byte, 2>{3, 0}));
  EXPECT_EQ((std::array{read.SideTwoClass[1], read.SideTwoClass[2], read.SideTwoClass[3]}), (std::array{41, 48, 42}));
  EXPECT_EQ(read.PlayerFleetCost, 26150);
  EXPECT_EQ(read.ScenarioRating, 86850);
  EXPECT_EQ(read.ScenarioHasStation, 1) << "the Ironmaw is a starbase";
  EXPECT_EQ(read.TextLineCount, 1) << "no briefing: only the \"#\" line";
  EXPECT_EQ(read.TextLines[1], "#");
}

TEST(ScenarioFiles, AFailedCheckValueReadsAsZero) {
  HeadlessGame game;
  // One side-one ship of class 0 aims at enemy 1 of class 41. The cost 500000 carries a check line
  // that does not match, while the rating carries the one guarded produces, so only the cost is
  // zeroed and reading goes on without an error.
  writeUserBattle(game, "forged.dat", "2\n1\n1\n0\n1\n41\n500000\n12345\n" + guarded(5950) + "#\n");
  readScenario(game.form, "forged.dat");
  EXPECT_EQ(game.form.PlayerFleetCost, 0);
  EXPECT_EQ(game.form.ScenarioRating, 5950);
}

TEST(ScenarioFiles, MalformedBattlesAreRefusedNamingTheLine) {
  std::string longBriefing;
  for (int i = 0; i < 60; ++i) longBriefing += "line\n";
  const struct {
    const char* what;
    std::string content;
    int line;
    const char* saying;
  } cases[] = {
      {"no \"#\"", duelBattle(100, "briefing\n"), 12, "no closing line \"#\""},
      {"60 briefing lines", duelBattle(100, longBriefing + "#\n"), 71, "longer than 59 lines"},
      {"no \"$\"", duelBattle(100, "#\nadvanced\nSETHULL\n50\n"), 15, "no closing line \"$\""},
      {"ship outside the fleet", duelBattle(100, "#\nadvanced\nSHIP\n3\n$\n"), 14, "ship number must be from 1 to 2"},
      {"shield arc 5", duelBattle(100, "#\nadvanced\nSETSHIELD\n5\n50\n$\n"), 14, "shield arc must be from 1 to 4"},
      {"a word for a number", "2\n1\none\n", 3, "expected number of enemy ships"},
      {"a real for an integer", "2\n1\n1\n0\n1.5\n", 5, "expected start target"},
      {"counts that do not add up", "3\n1\n1\n0\n1\n41\n", 1, "do not make the 3 ships"},
      {"type code 81", "2\n1\n1\n81\n1\n", 4, "type code must be from 0 to 80"},
      {"negative type code", "2\n1\n1\n0\n1\n-1\n", 6, "type code must be from 0 to 80"},
      {"target beyond the enemy fleet", "2\n1\n1\n0\n2\n", 5, "from 0 to 1, found 2"},
      {"negative requirement", "2\n1\n1\n0\n1\n41\n-100\n" + std::to_string(checkValue(-100)) + "\n", 7,
       "prestige requirement must be from 0"},
      {"too many ships", "11\n", 1, "number of ships must be from 2 to 10"},
      {"an empty file", "", 1, "unexpected end of file"},
  };
  // SCOPED_TRACE tags any failure in the loop with the case's name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessGame game;
    writeUserBattle(game, "bad.dat", c.content);
    try {
      readScenarioFile(game.form, "bad.dat");
      // Reached only when readScenarioFile returns instead of throwing DataError.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
      // The file is reported by its path under the user folder, with forward slashes, whatever the
      // case.
      EXPECT_EQ(error.file(), "data/scenarios/bad.dat");
      EXPECT_EQ(error.line(), c.line) << error.what();
      EXPECT_NE(error.problem().find(c.saying), std::string::npos) << error.what();
    }
  }
}

TEST(AdvancedSection, EveryLineIsTestedAgainstTheKeywordsInOrder) {
  using enum Adjustment;
  // A missing "advanced" line or an empty text gives no adjustments, and until SHIP picks another
  // ship, adjustments go to ship 1. Matching is case-sensitive, so sethull, SetX and their
  // argument lines are skipped as unknown lines. A "$" read where a number or a shield's
  // percentage is due ends the section quietly and drops the unfinished adjustment, while a "$"
  // read as a name is kept as the name before the section ends.
  const struct {
    const char* what;
    const char* section;
    std::vector<ShipAdjustment> expected;
  } cases[] = {
      {"no section", "briefing goes on\nSETHULL\n50\n", {}},
      {"the end of the file", "", {}},
      {"ship 1 is selected first", "advanced\nSETHULL\n50\nSHIP\n2\nSETX\n-40\n$\n",
       {{1, Hull, 50}, {2, X, -40}}},
      {"a name equal to a later keyword runs it", "advanced\nSETNAME\nSETHULL\n40\n$\n",
       {{1, Name, 0, 0, "SETHULL"}, {1, Hull, 40}}},
      {"a name equal to an earlier keyword waits for the next line", "advanced\nSETNAME\nSHIP\n2\n$\n",
       {{1, Name, 0, 0, "SHIP"}}},
      {"lower-case keywords are skipped", "advanced\nsethull\n50\nSetX\n7\nSETY\n9\n$\n", {{1, Y, 9}}},
      {"\"$\" as a number argument ends the section", "advanced\nSETX\n$\nno closing line follows\n", {}},
      {"\"$\" as the percentage of a shield", "advanced\nSETSHIELD\n2\n$\n", {}},
      {"\"$\" as a name ends the section too", "advanced\nSETNAME\n$\n", {{1, Name, 0, 0, "$"}}},
      {"headings keep their low 8 bits", "advanced\nSETUHEL\n-64\nSETUHEL\n300\n$\n",
       {{1, Heading, 192}, {1, Heading, 44}}},
      {"a shield takes its arc first", "advanced\nSHIP\n2\nSETSHIELD\n4\n150\nSETTARGET\n1\n$\n",
       {{2, Shield, 150, 4}, {2, Target, 1}}},
  };
  // Each line is matched in one pass against SHIP, then SETNAME, then SETHULL, so a line SETNAME
  // has just taken as a name is still matched by the keywords after it. Headings keep their low 8
  // bits: -64 becomes 192 and 300 becomes 300 - 256 = 44. SETSHIELD reads the arc (4) before the
  // percentage (150).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextReader in("battle.dat", c.section);
    // The 2 is the fleet size, which bounds the number SHIP accepts.
    EXPECT_EQ(readAdvancedSection(in, 2), c.expected);
  }
}

TEST(AdvancedSection, PercentagesRoundHalvesToEven) {
  Tlod ship;
  ship.hull = 1001;
  ship.armour = 1003;
  ship.shield[3] = 600;
  // adjustShip scales the current value by the percentage and rounds halves to even. Hull 1001 at
  // 50 is 500.5 and becomes 500, armour 1003 is 501.5 and becomes 502, and shield arc 3 of 600 at
  // 250 is exactly 1500.
  adjustShip(ship, {1, Adjustment::Hull, 50});
  adjustShip(ship, {1, Adjustment::Armour, 50});
  adjustShip(ship, {1, Adjustment::Shield, 250, 3});
  EXPECT_EQ(ship.hull, 500);    // 500.5
  EXPECT_EQ(ship.armour, 502);  // 501.5
  EXPECT_EQ(ship.shield[3], 1500);
}

TEST(AdvancedSection, BattleCreationAppliesItBeforeStrengthIsFixed) {
  HeadlessGame game;
  TForm1& form = game.form;
  FormCreate(form);
  writeUserBattle(game, "Ambush.dat",
                  duelBattle(100, "#\nadvanced\nSETNAME\nGrey Heron\nSHIP\n2\nSETHULL\n50\nSETUHEL\n64\n"
                                  "SETX\n700\nSETY\n-20\nSETSPEED\n3\n$\n"));
  readScenario(form, "Ambush.dat");
  form.ScenarioName = "Ambush";
  // Builds the ships from the scenario read above: ship 1 takes the name, and ship 2 takes the
  // hull, heading, position and speed changes.
  vytvorlodezacnihru(form);

  const Tlod& flagship = form.Ships[1];
  const Tlod& raider = form.Ships[2];
  EXPECT_EQ(flagship.shipName, "Grey Heron");
  EXPECT_NEAR(raider.hullPct * 50, raider.hull, 0.5) << "half of what the definition gave";
  // Strength is the rounded sum of the four shield arcs, armour and hull as they stand after the
  // adjustments, so the halved hull lowers it.
  EXPECT_EQ(raider.strength, roundToInt(raider.shield[1] + raider.shield[2] + raider.shield[3] + raider.shield[4] +
                                        raider.armour + raider.hull));
  // SETUHEL sets the current heading only; desiredHeading keeps what battle creation gave it.
  EXPECT_EQ(raider.heading, 64);
  EXPECT_EQ(raider.desiredHeading, 128) << "the course is not changed";
  EXPECT_EQ((std::array{raider.x, raider.y, raider.speed}), (std::array{700.0, -20.0, 3.0}));
}

TEST(ScenarioListing, MergesSortsHidesAndCaps) {
  HeadlessGame game;
  TForm1& form = game.form;
  // Before any user file is written, the listing holds only the prepared battles, which gives the
  // baseline count.
  listScenarios(form);
  const int bundled = form.ScenarioCount;
  ASSERT_GE(bundled, 12) << "the prepared battles";

  writeUserBattle(game, "zulu.dat", duelBattle(1, "#\n"));
  writeUserBattle(game, "Alpha.dat", duelBattle(1, "#\n"));
  writeUserBattle(game, "glassneedle.DAT", duelBattle(777, "#\n"));  // hides the bundled GlassNeedle
  // Padded with newlines to exactly 10000 bytes, the largest size the listing keeps.
  writeUserBattle(game, "full.dat", duelBattle(1, "#\n" + std::string(10000 - duelBattle(1, "#\n").size(), '\n')));
  // One byte over that size, so it is left out without being parsed.
  writeUserBattle(game, "huge.dat", std::string(10001, '\n'));
  writeUserBattle(game, "averyveryverylongname.dat", duelBattle(1, "#\n"));  // 25 characters
  // Not a .dat name, so it is not listed.
  writeUserBattle(game, "notes.txt", "not a battle");
  listScenarios(form);

  std::vector<std::string> names;
  for (int i = 1; i <= form.ScenarioCount; ++i) names.push_back(form.ScenarioList[i]);
  // Three entries are added: zulu, Alpha and full. glassneedle.DAT takes the place of the bundled
  // GlassNeedle.dat instead of adding one, and huge, the 25-character name and notes.txt are left
  // out.
  EXPECT_EQ(form.ScenarioCount, bundled + 3);
  // The order ignores case, so Alpha comes first and zulu last even though capitals sort before
  // lower case in ASCII.
  EXPECT_TRUE(std::ranges::is_sorted(names, {}, [](std::string name) {
    std::ranges::transform(name, name.begin(), ::tolower);
    return name;
  }));
  EXPECT_EQ(names.front(), "Alpha.dat");
  EXPECT_EQ(names.back(), "zulu.dat");
  EXPECT_EQ(std::ranges::count(names, "full.dat"), 1) << "10000 bytes is still listed";
  EXPECT_EQ(std::ranges::count(names, "huge.dat"), 0);
  EXPECT_EQ(std::ranges::count(names, "averyveryverylongname.dat"), 0);
  EXPECT_EQ(std::ranges::count(names, "glassneedle.DAT"), 1);
  EXPECT_EQ(std::ranges::count(names, "GlassNeedle.dat"), 0);
  // Reading by the bundled name finds the user's file, so names match without regard to case and
  // the user's copy is the one read.
  EXPECT_EQ(readScenarioFile(form, "GlassNeedle.dat").requirement, 777) << "the saved one is read";

  // Sixty more user battles push the count past the cap, which holds the list at 50 entries.
  for (int i = 0; i < 60; ++i) writeUserBattle(game, "b" + std::to_string(i) + ".dat", duelBattle(1, "#\n"));
  listScenarios(form);
  EXPECT_EQ(form.ScenarioCount, 50);
}

TEST(PreparedBattles, EveryOneLoadsWithABriefing) {
  HeadlessGame game;
  listScenarios(game.form);
  int advanced = 0;
  for (int i = 1; i <= game.form.ScenarioCount; ++i) {
    const std::string& name = game.form.ScenarioList[i];
    SCOPED_TRACE(name);
    // readScenarioFile throws DataError on any malformed battle, which would fail this test for
    // that name.
    const Scenario battle = readScenarioFile(game.form, name);
    EXPECT_GE(battle.briefing.size(), 4u);
    EXPECT_GT(battle.requirement, 0);
    EXPECT_GT(battle.rating, 0);
    // The file is opened again and read up to the "#" line. readAdvancedSection then gets the size
    // of both sides together as the fleet size.
    TextReader in = TextReader::open(game.form.files, scenarioPath(name));
    while (in.readLine() != "#") continue;
    if (!readAdvancedSection(in, int(battle.sideOneClasses.size() + battle.sideTwoClasses.size())).empty()) ++advanced;
  }
  // At least four prepared battles carry an advanced section with one or more adjustments.
  EXPECT_GE(advanced, 4);
}

}  // namespace
}  // namespace vx
