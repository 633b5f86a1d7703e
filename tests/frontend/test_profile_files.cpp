/*
 * Tests how profiles are stored and read through a headless game: password lines, check values,
 * new profiles and logins, refusal of unsafe or reserved names, damaged or missing files, and the
 * battle-end update of prestige and statistics. The ProfileFiles fixture reads and writes under
 * the game's user folder in binary mode, so the "\r\n" line ends are compared exactly. logIn
 * drives the login screen as a player would. A login that succeeds moves FrontEndState from 2 to
 * 3, and a refused one leaves it at 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/login_attempt.h"
#include "frontend/profile_files.h"
#include "frontend/profile_password.h"
#include "platform/data_error.h"
#include "state/check_value.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessGame;
using testing::timesPlayed;

struct ProfileFiles : ::testing::Test {
  HeadlessGame game;
  TForm1& form = game.form;

  fs::path path(const std::string& relative) const { return game.userFolder.root / relative; }
  std::string read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string, since the stream yields no
    // characters.
    std::ifstream in(path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const std::string& relative, const std::string& text) const {
    // Parent folders are created first, so a test can place a file in a user folder that does not
    // exist yet.
    fs::create_directories(path(relative).parent_path());
    std::ofstream(path(relative), std::ios::binary) << text;
  }
  void logIn(const std::string& user, const std::string& password) {
    // State 2 is the login screen. Profiles are rescanned before the attempt so that files written
    // by the test just before are seen.
    form.FrontEndState = 2;
    form.UserEdit.text = user;
    form.PasswordEdit.text = password;
    scanProfiles(form);
    loginAttempt(form);
  }
};

// Each character becomes one line, and an empty password becomes a single empty line. Every
// password survives a round trip through a file made of a name line followed by its encoded lines.
// A line that is not a number throws DataError.
TEST(ProfilePassword, EncodesEachCharacterAndDecodesItBack) {
  EXPECT_EQ(encodePassword("abc"), (std::vector<std::string>{"1852", "1866", "1880"}));
  EXPECT_EQ(encodePassword(""), std::vector<std::string>{""});
  for (const std::string password : {"abc", "", "z", "p4ss word"}) {
    std::string file = "Ann\r\n";
    for (const std::string& line : encodePassword(password)) file += line + "\r\n";
    TextReader reader("Ann.dat", file);
    EXPECT_EQ(decodePassword(reader), password) << file;
  }
  TextReader bad("Ann.dat", "Ann\r\n1852\r\nxyz\r\n");
  EXPECT_THROW(decodePassword(bad), DataError);
}

// validated returns the value only when its check value matches, and 0 otherwise, as with 5000
// checked against 0.
TEST(CheckValue, GuardsTheValueOnTheNextLine) {
  EXPECT_EQ(checkValue(12000), 234961);
  EXPECT_EQ(checkValue(8000000), 144018961);
  EXPECT_EQ(validated(12000, 234961), 12000);
  EXPECT_EQ(validated(5000, 0), 0);
}

// A new name creates a profile file, last.dt, a prestige file starting at 12000 with its check
// value, a zeroed budget, settings of sound 1 and effects 2, and 13 zero statistics lines.
TEST_F(ProfileFiles, ANewProfileStartsAsAnEnsignWithItsFiles) {
  logIn("Ann7", "abc");
  EXPECT_EQ(form.FrontEndState, 3);
  EXPECT_EQ(read("data/profiles/Ann7.dat"), "Ann7\r\n1852\r\n1866\r\n1880\r\n");
  EXPECT_EQ(read("data/profiles/last.dt"), "Ann7\r\n");
  EXPECT_EQ(read("data/settings/Ann7prestige.dat"), "12000\r\n234961\r\n0\r\n0\r\n");
  EXPECT_EQ(read("data/settings/Ann7prestigetemp.dat"), "0\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(read("data/settings/Ann7settings.dat"), "1\r\n2\r\n");
  std::string zeros;
  for (int line = 1; line <= 13; ++line) zeros += "0\r\n";
  EXPECT_EQ(read("data/settings/Ann7stats.dat"), zeros);
  EXPECT_EQ(form.Prestige, 12000);
  EXPECT_EQ(form.StandingPrestige, 12000);
  EXPECT_EQ(form.SoundLevel, 1);
  EXPECT_EQ(form.EffectsLevel, 2);
  EXPECT_EQ(form.ImageListLogin.count(), 0) << "the login pictures are freed";
}

// "ann" finds Ann.dat, yet a wrong password only plays the refusal sound. Once logged in, the
// mismatched check value gives prestige 0 and the stored sound level 3 is read. last.dt records
// the name as typed, with the credit order stepped from 0 to 1.
TEST_F(ProfileFiles, TheUserNameMatchesInAnyCaseAndThePasswordExactly) {
  write("data/profiles/Ann.dat", "Ann\r\n1852\r\n");  // "a"
  write("data/settings/Annprestige.dat", "5000\r\n0\r\n0\r\n0\r\n");  // a hand-edited prestige
  write("data/settings/Annsettings.dat", "3\r\n1\r\n");

  logIn("ann", "b");
  EXPECT_EQ(form.FrontEndState, 2) << "a wrong password is denied";
  EXPECT_EQ(timesPlayed(form, "Notavailable"), 1);
  EXPECT_FALSE(fs::exists(path("data/profiles/ann.dat"))) << "no second profile is created";

  form.CreditOrder = 0;
  logIn("ann", "a");
  EXPECT_EQ(form.FrontEndState, 3);
  EXPECT_EQ(form.StandingPrestige, 0) << "a check value that does not match makes the prestige 0";
  EXPECT_EQ(form.SoundLevel, 3);
  EXPECT_EQ(read("data/profiles/last.dt"), "ann\r\n1\r\n") << "the credit order turns over";
  EXPECT_EQ(read("data/settings/Annsettings.dat"), "3\r\n1\r\n");
}

// The empty password is stored as an empty line, and logging in with a differently cased name and
// an empty password succeeds.
TEST_F(ProfileFiles, AnEmptyPasswordIsAnEmptyLine) {
  logIn("Bo", "");
  EXPECT_EQ(read("data/profiles/Bo.dat"), "Bo\r\n\r\n");
  logIn("bo", "");
  EXPECT_EQ(form.FrontEndState, 3);
}

// Reserved names never get a profile file or a last.dt. With the right password they get 8000000
// prestige and settings of 1 and 1. After reservedNameCleanup, data/settings is either gone or
// empty.
TEST_F(ProfileFiles, ReservedLoginsLeaveNothingBehindAtExit) {
  for (const auto& [user, password] : {std::pair{"pelicanus718", "kelp914"}, std::pair{"MOR_52", "xjq"}}) {
    logIn(user, "wrong");
    EXPECT_EQ(form.FrontEndState, 2) << "a reserved name with a wrong password does nothing";
    EXPECT_FALSE(fs::exists(path(std::string("data/profiles/") + user + ".dat")));

    logIn(user, password);
    EXPECT_EQ(form.FrontEndState, 3) << user;
    EXPECT_EQ(form.StandingPrestige, 8000000);
    EXPECT_EQ(read(std::string("data/settings/") + user + "settings.dat"), "1\r\n1\r\n");
    EXPECT_FALSE(fs::exists(path("data/profiles/last.dt")));

    reservedNameCleanup(form);
    EXPECT_FALSE(fs::exists(path("data/settings")) && !fs::is_empty(path("data/settings"))) << user;
  }
}

// Each name refuses with a notice and one "Notavailable", six in all. Nothing at all is written
// under data.
TEST_F(ProfileFiles, UnsafeUserNamesAreRefused) {
  for (const char* user : {"../evil", "a/b", "CON", " lead", "trail.", "a\\b"}) {
    logIn(user, "x");
    EXPECT_EQ(form.FrontEndState, 2) << user;
    EXPECT_FALSE(form.LoginNotice.empty()) << user;
  }
  EXPECT_EQ(timesPlayed(form, "Notavailable"), 6);
  EXPECT_FALSE(fs::exists(path("data"))) << "nothing was written";
}

TEST_F(ProfileFiles, AMalformedFileIsNamedAndKeptAMissingOneIsRecreated) {
  write("data/profiles/Cy.dat", "Cy\r\n\r\n");
  write("data/settings/Cyprestige.dat", "20000\r\n378961\r\n0\r\n0\r\n");
  write("data/settings/Cysettings.dat", "9\r\n1\r\n");
  logIn("Cy", "");
  EXPECT_EQ(form.FrontEndState, 2);
  EXPECT_NE(form.LoginNotice.find("Cysettings.dat, line 1"), std::string::npos) << form.LoginNotice;
  EXPECT_EQ(read("data/settings/Cysettings.dat"), "9\r\n1\r\n") << "the bad file is left for the player";

  fs::remove(path("data/settings/Cysettings.dat"));
  logIn("Cy", "");
  EXPECT_EQ(form.FrontEndState, 3);
  EXPECT_EQ(form.StandingPrestige, 20000);
  EXPECT_EQ(read("data/settings/Cysettings.dat"), "1\r\n2\r\n");

  fs::remove(path("data/settings/Cystats.dat"));
  readStatistics(form);
  EXPECT_EQ(read("data/settings/Cystats.dat").size(), 13u * 3);
  write("data/settings/Cystats.dat", "1\r\nbad\r\n");
  readStatistics(form);
  EXPECT_NE(form.TextLines[form.TextLineCount].find("line 2"), std::string::npos);
}

// Without last.dt the user field stays empty. With it, the name and the credit order are read from
// its two lines.
TEST_F(ProfileFiles, AMissingLastUserFileMeansNoLastUser) {
  loadLastUser(form);
  EXPECT_EQ(form.UserEdit.text, "");
  write("data/profiles/last.dt", "Dee\r\n1\r\n");
  loadLastUser(form);
  EXPECT_EQ(form.UserEdit.text, "Dee");
  EXPECT_EQ(form.CreditOrder, 1);
}

struct BattleEndCase {
  int award;
  byte endFlag;
  int expectedGain;
};

// The gain is a quarter of the award: 1000 gives 250, 10 gives 2, 6 gives 2, −6 gives −2 and 3
// gives 1. With PlayerEscaped 0 nothing is added. Each case starts from a fresh data folder. The
// 1000 spent on the fleet is saved as the budget, so standing prestige starts at 12000 while
// Prestige starts at 11000.
TEST_F(ProfileFiles, TheBattleEndAddsAQuarterOfTheAwardOnlyWhenTheBattleEnded) {
  const BattleEndCase cases[] = {{1000, 0, 0}, {1000, 1, 250}, {10, 1, 2}, {6, 1, 2}, {-6, 1, -2}, {3, 1, 1}};
  for (const BattleEndCase& c : cases) {
    fs::remove_all(path("data"));
    logIn("Eve", "");
    form.Prestige = 11000;  // 1000 spent on the fleet
    saveBudget(form);
    form.BattleAward = c.award;
    form.PlayerEscaped = c.endFlag;
    battleEndUpdate(form);
    returnToMenuReload(form);
    EXPECT_EQ(form.Prestige, 11000 + c.expectedGain) << c.award;
    EXPECT_EQ(form.StandingPrestige, 12000 + c.expectedGain) << c.award;
    const int standing = 12000 + c.expectedGain;
    EXPECT_EQ(read("data/settings/Eveprestige.dat"),
              std::to_string(standing) + "\r\n" + std::to_string(checkValue(standing)) + "\r\n0\r\n0\r\n");
  }
}

TEST_F(ProfileFiles, TheBattleEndAddsShipOnesFiguresToTheStatistics) {
  logIn("Fay", "");
  write("data/settings/Faystats.dat", "50\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n7\r\n1\r\n");
  Tlod& ship = form.Ships[1];
  ship.attacksOnPlayer = 3, ship.hitsOnPlayer = 1;             // 100 - 33 = 67
  ship.torpedoesFiredByPlayer = 8, ship.torpedoHitsByPlayer = 3;  // 37.5 rounds to 38
  ship.shieldsAtStart = 400, ship.shieldsAtEnd = 100;          // armour above 98 %: 100
  ship.armour = 99, ship.armourPct = 1;
  ship.missionCompleted = 1, ship.enemiesDestroyed = 2;
  battleEndUpdate(form);
  EXPECT_EQ(read("data/settings/Faystats.dat"),
            "117\r\n2\r\n38\r\n1\r\n0\r\n0\r\n100\r\n1\r\n3\r\n0\r\n0\r\n9\r\n1\r\n");
  // StatTotals keeps the values as read, before this battle's figures are added.
  EXPECT_EQ(form.StatTotals[1], 50) << "the totals as read, for the overall figures";
}

}  // namespace
}  // namespace vx
