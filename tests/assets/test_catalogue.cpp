/*
 * Checks the generated ship catalogue against the data files found beside the executable. A static
 * table of ship groups must cover the indices from 0 up to kCatalogueSize with no gaps. Every
 * index must then load as a ship definition whose faction, weapon counts and name lines stay in
 * range, whose pictures and description exist, and whose mounts all have marks in the mount
 * tables. A few indices are pinned to particular class names and starbase status, the two cube
 * classes to exact panel coordinates, and the text listing to one line per entry.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "assets/ship_catalogue.h"
#include "platform/text_file.h"
#include "ships/catalogue_listing.h"
#include "ships/prestige_price.h"
#include "ships/ship_definition.h"
#include "state/mount_tables.h"

namespace vx {
namespace {

// Every test reads from a fresh tree rooted at the executable's directory, so the generated data
// must sit next to the test binary.
DataTree generatedData() { return DataTree(executableDirectory()); }

// Loads the entry by its definition name into a default Tlod and returns it by value; the last two
// arguments are passed as they stand.
Tlod loadClass(const DataTree& files, int index) {
  Tlod ship;
  readShipDefinition(ship, files, definitionName(index), 1, 0);
  return ship;
}

// Counts the lines the reader yields until end of file and subtracts a fixed 505; the catalogue
// test needs the result to be at least 10.
int nameCount(const DataTree& files, int index) {
  TextReader in = TextReader::open(files, definitionPath(index));
  int lines = 0;
  while (!in.eof()) {
    in.readLine();
    ++lines;
  }
  return lines - 505;
}

TEST(Catalogue, GroupsCoverTheIndicesInOrder) {
  // next is the running total of group sizes: each group must start where the previous one ended,
  // and after the last group the total must equal the catalogue size.
  int next = 0;
  for (const auto& group : kShipGroups) {
    EXPECT_EQ(group.first, next) << group.name;
    next += group.count;
  }
  EXPECT_EQ(next, kCatalogueSize);
  EXPECT_EQ(spritePath(34), "\\data\\game\\concord\\Bastion") << "the Torvane station uses the Concord picture";
  EXPECT_EQ(wireframePath(78), "\\data\\game\\special\\Wayfarerw");
  EXPECT_EQ(spritePath(78), "\\data\\game\\special\\Wayfarer Vanguard");
}

TEST(Catalogue, EveryGeneratedClassLoadsAndKeepsTheRules) {
  const DataTree files = generatedData();
  for (int index = 0; index < kCatalogueSize; ++index) {
    // Tags every failure below with the entry index, since the same expectations repeat for each
    // of the kCatalogueSize entries.
    SCOPED_TRACE("catalogue entry " + std::to_string(index));
    const Tlod ship = loadClass(files, index);
    EXPECT_GE(ship.factionCode, 1);
    EXPECT_LE(ship.factionCode, 6);
    EXPECT_LE(ship.beamCount, 20);
    // Launchers and cannons are summed over all groups, so the cap of 48 applies to the whole ship
    // and not to one group.
    int launchers = 0, cannons = 0;
    for (const auto& group : ship.torpedoGroups) launchers += group.launcherCount;
    for (const auto& group : ship.pulseGroups) cannons += group.cannonCount;
    EXPECT_LE(launchers, 48);
    EXPECT_LE(cannons, 48);
    EXPECT_GE(nameCount(files, index), 10);
    EXPECT_EQ(files.find(definitionPath(index)), files.find(pricePath(index)))
        << "both spellings of the folder reach one file";
    // The three picture paths carry no extension, so .bmp is appended before each lookup.
    for (const auto& picture : {spritePath(index), wireframePath(index), previewPath(index)})
      EXPECT_TRUE(files.find(picture + ".bmp")) << picture;
    EXPECT_TRUE(files.find(descriptionPath(index)));
    EXPECT_GT(nactiprestige(files, index), 0);
  }
}

TEST(Catalogue, SpecialClassesStandWhereTheGameLooksForThem) {
  const DataTree files = generatedData();
  struct Role {
    int index;
    const char* className;
  };
  // The five starbase indices expect class name SB and the four TR indices expect TR; the last
  // four rows each name a single special class.
  for (const Role role : {Role{4, "SB"}, Role{19, "SB"}, Role{34, "SB"}, Role{48, "SB"}, Role{60, "SB"},
                          Role{21, "TR"}, Role{36, "TR"}, Role{49, "TR"}, Role{61, "TR"},
                          Role{65, "Morvath Bioship"}, Role{67, "Endgame Wayfarer"},
                          Role{73, "Augury class BB-TS"}, Role{74, "Tessel class BB-TS"}})
    EXPECT_EQ(loadClass(files, role.index).className, role.className) << role.index;
  // isStarbaseEntry decides from the index alone, so it is checked for the same five indices and
  // for 5 as a non-starbase neighbour.
  for (const int starbase : {4, 19, 34, 48, 60}) EXPECT_TRUE(isStarbaseEntry(starbase));
  EXPECT_FALSE(isStarbaseEntry(5));
}

TEST(Catalogue, MountTablesMarkEveryMountOfEveryClass) {
  const DataTree files = generatedData();
  const MountTables tables = MountTables::load(files);
  for (int index = 0; index < kCatalogueSize; ++index) {
    const Tlod ship = loadClass(files, index);
    const std::string wireframe = wireframePath(index);
    SCOPED_TRACE(ship.className);
    // Marks are looked up by class name together with the wireframe path, and a missing entry ends
    // this ship's checks at once through ASSERT.
    const ClassMountMarks* marks = tables.marksOf(ship.className, wireframe);
    ASSERT_TRUE(marks);
    // Mount numbers start at 1, so beams run from 1 to beamCount and the four weapon groups are
    // indexed directly as 1 to 4.
    for (int i = 1; i <= ship.beamCount; ++i) EXPECT_TRUE(marks->beam(i)) << "beam " << i;
    for (int g = 1; g <= 4; ++g) {
      for (int j = 1; j <= ship.torpedoGroups[g].launcherCount; ++j)
        EXPECT_TRUE(marks->tube(g, j)) << "tube " << g << "/" << j;
      for (int j = 1; j <= ship.pulseGroups[g].cannonCount; ++j)
        EXPECT_TRUE(marks->cannon(g, j)) << "cannon " << g << "/" << j;
    }
  }
}

TEST(Catalogue, TheCubesUseTheFixedPanelMarks) {
  const MountTables tables = MountTables::load(generatedData());
  struct Beam {
    int emitter, x1, y1, x2, y2;
  };
  // Ten emitters, each with the two end points of its mark; emitters 1, 2, 6 and 7 are vertical
  // segments five pixels long, the others horizontal.
  const Beam beams[] = {{1, 354, 59, 354, 64},  {2, 354, 106, 354, 111}, {3, 342, 138, 347, 138},
                        {4, 298, 138, 303, 138}, {5, 261, 138, 266, 138}, {6, 248, 106, 248, 111},
                        {7, 248, 59, 248, 64},   {8, 261, 33, 266, 33},   {9, 298, 33, 303, 33},
                        {10, 342, 33, 347, 33}};
  struct Row {
    int group, mount, x, y;
    bool alongX;
  };
  // Twelve tube rows, three mounts in each of four groups; alongX is true for groups 1 and 3 and
  // false for groups 2 and 4.
  const Row tubes[] = {{1, 1, 358, 45, true},   {1, 2, 358, 90, true},   {1, 3, 358, 129, true},
                       {2, 1, 318, 108, false}, {2, 2, 304, 108, false}, {2, 3, 279, 108, false},
                       {3, 1, 210, 45, true},   {3, 2, 210, 90, true},   {3, 3, 210, 129, true},
                       {4, 1, 318, 37, false},  {4, 2, 291, 37, false},  {4, 3, 279, 37, false}};
  for (const char* cube : {"Cube class BB-CC", "Tactical Cube class BB-WS"}) {
    SCOPED_TRACE(cube);
    // The first letter tells the two cubes apart: "Cube class BB-CC" takes wireframe 24 and the
    // tactical cube takes 25, and both must hold the same marks.
    const std::string wireframe = cube[0] == 'C' ? wireframePath(24) : wireframePath(25);
    const ClassMountMarks* marks = tables.marksOf(cube, wireframe);
    ASSERT_TRUE(marks);
    for (const Beam& b : beams) {
      const BeamMark* mark = marks->beam(b.emitter);
      ASSERT_TRUE(mark) << b.emitter;
      EXPECT_EQ((std::array{mark->x1, mark->y1, mark->x2, mark->y2}), (std::array{b.x1, b.y1, b.x2, b.y2}))
          << "beam " << b.emitter;
    }
    for (const Row& r : tubes) {
      const SlotRow* row = marks->tube(r.group, r.mount);
      ASSERT_TRUE(row);
      // The bool is widened to int so that all three values fit one std::array and compare in one
      // expectation.
      EXPECT_EQ((std::array{row->x, row->y, int(row->alongX)}), (std::array{r.x, r.y, int(r.alongX)}))
          << "tube " << r.group << "/" << r.mount;
    }
    // Only one cannon row is checked: group 1, mount 2, whose first slot sits at (358, 121).
    const SlotRow* cannon2 = marks->cannon(1, 2);
    ASSERT_TRUE(cannon2);
    EXPECT_EQ(cannon2->slot(1).x, 358);
    EXPECT_EQ(cannon2->slot(1).y, 121);
  }
}

TEST(Catalogue, ListingHasOneLinePerEntry) {
  std::ostringstream out;
  listShips(generatedData(), out);
  std::istringstream lines(out.str());
  int count = 0;
  // count rises after each line, so inside the body it is the zero-based index of the current
  // line, and after the loop it is the number of lines.
  for (std::string line; std::getline(lines, line); ++count) {
    if (count == 24) {
      // Everything from the last tab onward is dropped, so only the index, the two names and the
      // class name of entry 24 are compared.
      EXPECT_EQ(line.substr(0, line.rfind('\t')), "24\tSynthex\tCube\tCube class BB-CC");
    }
  }
  EXPECT_EQ(count, kCatalogueSize);
}

}  // namespace
}  // namespace vx
