#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ship_catalogue.h"
#include "platform/data_error.h"
#include "ships/prestige_price.h"
#include "ships/ship_definition.h"
#include "ships/ship_geometry.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

constexpr int kClassNameLine = 505;

// A definition of zeros with the given lines replaced (1-based line numbers).
class DefinitionFile {
 public:
  DefinitionFile() : lines_(kClassNameLine - 1, "0") {
    lines_.push_back("Test class XX-01");
    for (int i = 0; i < 10; ++i) lines_.push_back("Name " + std::to_string(i));
  }
  DefinitionFile& set(int line, std::string text) {
    // vector::at throws for a line number outside the file, so a wrong constant fails the test
    // instead of writing past the end.
    lines_.at(std::size_t(line - 1)) = std::move(text);
    return *this;
  }
  std::string text() const {
    std::string all;
    // Each line ends with CR LF.
    for (const auto& line : lines_) all += line + "\r\n";
    return all;
  }

 private:
  std::vector<std::string> lines_;
};

// First lines of pulse group 1 and torpedo group 1, and their first mounts.
constexpr int kPulseGroup1 = 8, kPulseCannon1 = 16;
// Each pulse cannon takes three lines from kPulseCannon1 (shots, angle, radius), as the offsets
// used below show; each launcher's radius is at offset 2.
constexpr int kTorpedoGroup1 = 191, kTorpedoLauncher1 = 203;

Tlod read(const testing::TempDir& dir, const DefinitionFile& file, int shipNumber = 1, int seed = 0) {
  // "Concord\\Test" resolves to data/game/concord/Test.dat under the data root: the folder is
  // lowercased and the backslash is a separator.
  dir.write("data/game/concord/Test.dat", file.text());
  Tlod ship;
  readShipDefinition(ship, DataTree(dir.path()), "Concord\\Test", shipNumber, seed);
  return ship;
}

TEST(ShipDefinition, ValuesCommentsAndByteFields) {
  const testing::TempDir dir;
  DefinitionFile file;
  // Text after the number is ignored, so "4   turn rate" reads as 4.
  file.set(2, "4   turn rate")
      .set(3, "4.5 top speed")
      .set(4, "-1.5")
      .set(kPulseCannon1 + 1, "-1  angle")  // a byte: 255
      .set(485, "1200.5 fore shield")
      .set(489, "3000")
      .set(490, "800")
      .set(493, "3");
  const Tlod ship = read(dir, file);
  EXPECT_EQ(ship.turnRate, 4);
  EXPECT_EQ(ship.maxSpeed, 4.5);
  EXPECT_EQ(ship.minSpeed, -1.5);
  EXPECT_EQ(ship.pulseGroups[1].cannonAngle[1], 255);
  EXPECT_EQ(ship.shield[1], 1200.5);
  EXPECT_EQ(ship.hull, 3000);
  EXPECT_EQ(ship.armour, 800);
  EXPECT_EQ(ship.factionCode, 3);
  EXPECT_EQ(ship.className, "Test class XX-01");
}

TEST(ShipDefinition, GroupValuesAreCopiedIntoTheSlotsInUse) {
  const testing::TempDir dir;
  DefinitionFile file;
  file.set(kPulseGroup1, "1")
      .set(kPulseGroup1 + 3, "2")       // two cannons
      .set(kPulseGroup1 + 5, "1")       // ready
      .set(kPulseGroup1 + 7, "900")     // recharge target
      .set(kPulseCannon1, "3")          // cannon 1: three shots
      .set(kPulseCannon1 + 3, "1")      // cannon 2: one shot
      .set(kPulseCannon1 + 6, "4")      // cannon 3 is not in use
      .set(kTorpedoGroup1 + 3, "1")     // one launcher
      .set(kTorpedoGroup1 + 9, "240")   // special reload
      .set(kTorpedoGroup1 + 11, "1")    // reloadable
      .set(kTorpedoLauncher1, "2");
  const Tlod ship = read(dir, file);
  const PulseGroup& pulse = ship.pulseGroups[1];
  // Cannon 1's three shots fill slots [1][1] to [1][3] with the group's recharge target, and slot
  // 4 stays unused.
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(pulse.slots[1][s].reloadTime, 900) << s;
  EXPECT_EQ(pulse.slots[1][4].reloadTime, 0);
  // Cannon 2 has one shot, so only slot [2][1] gets the group's ready flag.
  EXPECT_EQ(pulse.slots[2][1].ready, 1);
  EXPECT_EQ(pulse.slots[2][2].ready, 0);
  EXPECT_EQ(pulse.slots[3][1].ready, 0) << "only cannons in use get slots";
  const TorpedoGroup& torpedoes = ship.torpedoGroups[1];
  // Launcher 1 has two slots, so the special reload time and the reloadable flag reach slot 2 but
  // not slot 3.
  EXPECT_EQ(torpedoes.slots[1][2].reloadTime[1], 240);
  EXPECT_EQ(torpedoes.slots[1][2].reloadable, 1);
  EXPECT_EQ(torpedoes.slots[1][3].reloadable, 0);
}

TEST(ShipDefinition, TheNameFollowsShipNumberAndBattleSeed) {
  struct Case {
    int shipNumber, seed;
    const char* name;
  };
  const testing::TempDir dir;
  // Every case fits name index = (shipNumber + seed) mod 10: 3 + 8 = 11 gives Name 1, and 2 + 5 =
  // 7 gives Name 7.
  for (const Case c : {Case{1, 0, "Name 1"}, Case{3, 8, "Name 1"}, Case{10, 0, "Name 0"}, Case{9, 0, "Name 9"},
                       Case{2, 5, "Name 7"}}) {
    EXPECT_EQ(read(dir, DefinitionFile(), c.shipNumber, c.seed).shipName, c.name)
        << "ship " << c.shipNumber << " seed " << c.seed;
  }
}

TEST(ShipDefinition, BadFilesNameTheFileLineAndValue) {
  struct Case {
    int line;
    const char* text;
    const char* expected;
  };
  const testing::TempDir dir;
  // Extreme values that used to wrap or overflow the battle's arithmetic.
  for (const Case c : {Case{3, "fast", "line 3: expected top speed"},
                       Case{kPulseGroup1 + 3, "13", "line 11: pulse group 1 cannon count must be from 0 to 12, found 13"},
                       Case{384, "21", "line 384: beam emitter count must be from 0 to 20, found 21"},
                       Case{491, "4294967736", "line 491: energy must be from 0 to 100000, found 4294967736"},
                       Case{kTorpedoGroup1 + 1, "2147483647", "torpedo group 1 special warhead damage must be from 0 to 20000"},
                       Case{187, "-2147483648", "line 187: standard warheads carried must be from 0 to 5000"},
                       Case{3, "1e300", "line 3: top speed must be from -200 to 200, found 1e300"},
                       Case{kTorpedoLauncher1 + 2, "-9223372036854775808", "launcher 1 radius must be from 0 to 1500"},
                       Case{kPulseCannon1 + 2, "nan", "expected pulse group 1 cannon 1 radius (a real number), found 'nan'"},
                       Case{2, "260", "line 2: turn rate must be from 0 to 255, found 260"},
                       Case{kPulseGroup1, "2", "line 8: pulse group 1 present must be from 0 to 1, found 2"},
                       Case{kPulseCannon1 + 1, "300", "line 17: pulse group 1 cannon 1 angle must be from -255 to 255"}}) {
    // Each bad value is set alone in an otherwise valid file. Integers past 32 or 64 bits, huge
    // reals and nan are all rejected, and angles must lie within ±255 before being stored as a
    // byte.
    DefinitionFile file;
    file.set(c.line, c.text);
    try {
      read(dir, file);
      ADD_FAILURE() << "line " << c.line << " was accepted";
    } catch (const DataError& error) {
      // The message must carry both the expected phrase and the file name Test.dat.
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("Test.dat"), std::string::npos) << error.what();
    }
  }
  Tlod ship;
  // A definition whose file does not exist also throws DataError.
  EXPECT_THROW(readShipDefinition(ship, DataTree(dir.path()), "Concord\\Missing", 1, 0), DataError);
}

TEST(ShipDefinition, TooFewNamesIsAnError) {
  const testing::TempDir dir;
  std::string text = DefinitionFile().text();
  // Cutting at "Name 2" keeps the class name line and names 0 and 1.
  text.resize(text.find("Name 2"));  // names 0 and 1 only
  dir.write("data/game/concord/Test.dat", text);
  Tlod ship;
  // Ship 5 with seed 0 needs Name 5, which is missing.
  EXPECT_THROW(readShipDefinition(ship, DataTree(dir.path()), "Concord\\Test", 5, 0), DataError);
}

TEST(PrestigePrice, RoundedAfterEveryAddition) {
  const testing::TempDir dir;
  DefinitionFile file;
  file.set(485, "10.5").set(486, "10.5");
  dir.write("data/game/concord/Lancet.dat", file.text());  // catalogue entry 0
  // Rounding after each addition gives 20, while shipStrength rounds the sum 21.0 once and gives
  // 21.
  EXPECT_EQ(nactiprestige(DataTree(dir.path()), 0), 20);
  Tlod ship;
  readShipDefinition(ship, DataTree(dir.path()), definitionName(0), 1, 0);
  EXPECT_EQ(shipStrength(ship), 21) << "a ship's strength rounds once";
}

TEST(PrestigePrice, FixedPricesOfTheSpecialEntries) {
  const testing::TempDir dir;
  // The directory is empty, so these fixed prices come without any definition file being read.
  for (const auto& [index, price] : {std::pair{21, 40}, {36, 40}, {49, 40}, {61, 40}, {65, 250000},
                                    {67, 2000000}, {73, 120000}, {74, 4000000}})
    EXPECT_EQ(nactiprestige(DataTree(dir.path()), index), price) << index;
}

}  // namespace
}  // namespace vx
