/*
 * Tests DataTree, which maps game paths onto real files under one root directory. The game paths
 * may use backslashes or slashes and any letter case. Each fixture builds a small tree in a
 * temporary directory, and the tests then check lookup with find, listing with list, folder
 * creation with forWriting, deletion with remove, and the static display form. Lookups are
 * expected to read the disk each time, so files written or renamed after the tree was built are
 * still found. No game path may resolve to anything outside the root.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>  // program_invocation_name

#include "platform/data_error.h"
#include "platform/data_tree.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Writes three files under root and one file beside it; outside.dat lets the escape tests check
// that nothing above root is reachable.
class DataTreeTest : public ::testing::Test {
 protected:
  DataTreeTest() {
    temp.write("root/data/game/synthex/cube.dat", "cube");
    temp.write("root/data/settings/x.dat", "x");
    temp.write("root/data/menu/orvis/pecky1.bmp", "bmp");
    temp.write("outside.dat", "secret");
  }

  fs::path root() const { return temp.path() / "root"; }

  testing::TempDir temp;
  // Members are built before the constructor body runs, so the tree exists before any of the files
  // are written; every lookup must still see those files.
  DataTree tree{temp.path() / "root"};
};

TEST_F(DataTreeTest, FindsGamePathsInAnyCaseWithEitherSeparator) {
  const struct {
    const char* gamePath;
    const char* onDisk;
  } cases[] = {
      {"\\DATA\\Game\\synthex/CUBE.dat", "data/game/synthex/cube.dat"},
      {"\\data\\game\\Synthex/Cube.dat", "data/game/synthex/cube.dat"},
      {"data\\settings\\x.dat", "data/settings/x.dat"},
      {"data/settings/X.DAT", "data/settings/x.dat"},
      {"\\data\\menu\\orvis\\pecky1.bmp", "data/menu/orvis/pecky1.bmp"},
      {"data\\\\Menu\\.\\ORVIS", "data/menu/orvis"},
  };
  // The last case doubles a separator, adds a '.' segment and names a folder rather than a file;
  // all three are expected to resolve.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gamePath);
    const std::optional<fs::path> found = tree.find(c.gamePath);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, root() / c.onDisk);
  }
  // A missing file and a missing folder both give an empty result rather than an exception.
  EXPECT_FALSE(tree.find("data\\game\\synthex\\sphere.dat"));
  EXPECT_FALSE(tree.find("data\\nowhere\\cube.dat"));
}

// With both Twin.txt and twin.txt on disk, an exact-case match wins. When neither matches exactly,
// either file may come back, so only presence is checked.
TEST_F(DataTreeTest, PrefersTheExactNameWhenCaseVariantsExist) {
  temp.write("root/data/Twin.txt", "upper");
  temp.write("root/data/twin.txt", "lower");
  EXPECT_EQ(tree.find("DATA\\Twin.txt"), root() / "data/Twin.txt");
  EXPECT_EQ(tree.find("DATA\\twin.txt"), root() / "data/twin.txt");
  EXPECT_TRUE(tree.find("data\\TWIN.TXT"));
}

// '..' segments with either separator and a drive prefix are all refused: find returns nothing and
// forWriting throws DataError.
TEST_F(DataTreeTest, NeverLeavesTheProgramDirectory) {
  for (const char* path :
       {"..\\outside.dat", "data\\..\\..\\outside.dat", "../outside.dat", "C:\\outside.dat"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(tree.find(path));
    EXPECT_THROW(tree.forWriting(path), DataError);
  }
  // A leading separator means the program directory, as "\data\..." does.
  const std::string absolute = (temp.path() / "outside.dat").string();
  EXPECT_FALSE(tree.find(absolute));
  // Only the first character is dropped, so an absolute path such as /tmp/abc/outside.dat becomes
  // root/tmp/abc/outside.dat; find fails because no such folders exist yet.
  EXPECT_EQ(tree.forWriting(absolute), root() / absolute.substr(1));
}

// A failed lookup must not be remembered. The file written afterwards is found, and after each
// rename the new case of the file or folder is returned, while the old folder name no longer
// resolves.
TEST_F(DataTreeTest, SeesFilesCreatedOrRenamedAfterEarlierLookups) {
  EXPECT_FALSE(tree.find("DATA\\Settings\\new.dat"));
  temp.write("root/data/settings/new.dat", "1");
  EXPECT_EQ(tree.find("DATA\\Settings\\new.dat"), root() / "data/settings/new.dat");

  fs::rename(root() / "data/settings/new.dat", root() / "data/settings/NEW.DAT");
  EXPECT_EQ(tree.find("DATA\\Settings\\new.dat"), root() / "data/settings/NEW.DAT");

  fs::rename(root() / "data/settings", root() / "data/Config");
  EXPECT_EQ(tree.find("DATA\\Settings\\new.dat"), std::nullopt);
  EXPECT_EQ(tree.find("DATA\\config\\new.dat"), root() / "data/Config/NEW.DAT");
}

// Only regular files are listed, so the folder named folder.dat is skipped although it matches.
// '*' and '?' match without regard to case, sizes are content bytes (5 for "12345"), and a missing
// folder gives an empty list.
TEST_F(DataTreeTest, ListsMatchingRegularFilesWithTheirSizes) {
  temp.write("root/data/list/alpha.dat", "123");
  temp.write("root/data/list/BETA.DAT", "12345");
  temp.write("root/data/list/gamma.txt", "1");
  fs::create_directories(root() / "data/list/folder.dat");

  std::vector<DataTree::Entry> dat = tree.list("\\DATA\\List", "*.dat");
  // Sorting is needed because listing order is not fixed; in byte order 'B' sorts before 'a', so
  // BETA.DAT comes first.
  std::ranges::sort(dat, {}, &DataTree::Entry::name);
  ASSERT_EQ(dat.size(), 2u);
  EXPECT_EQ(dat[0].name, "BETA.DAT");
  EXPECT_EQ(dat[0].size, 5u);
  EXPECT_EQ(dat[1].name, "alpha.dat");
  EXPECT_EQ(dat[1].size, 3u);

  const std::vector<DataTree::Entry> oneLetter = tree.list("data\\list", "GAMM?.*");
  ASSERT_EQ(oneLetter.size(), 1u);
  EXPECT_EQ(oneLetter[0].name, "gamma.txt");

  EXPECT_TRUE(tree.list("data\\missing", "*").empty());
}

// DATA\Settings reuses the existing lower-case folders, while Fleet is created with the case
// given. The returned path names a file that is not yet created.
TEST_F(DataTreeTest, ForWritingReusesFoldersInAnyCaseAndCreatesMissingOnes) {
  const fs::path file = tree.forWriting("\\DATA\\Settings\\Fleet\\Ann7settings.dat");
  EXPECT_EQ(file, root() / "data/settings/Fleet/Ann7settings.dat");
  EXPECT_TRUE(fs::is_directory(root() / "data/settings/Fleet"));
  EXPECT_FALSE(fs::exists(file));

  temp.write("root/data/settings/Fleet/Ann7settings.dat", "saved");
  EXPECT_EQ(tree.find("data\\settings\\fleet\\ann7SETTINGS.dat"), file);
}

// The error names the file in its display form: slashes, no leading separator, and the case as
// given.
TEST_F(DataTreeTest, ForWritingReportsAFolderThatCannotBeCreated) {
  try {
    tree.forWriting("data\\settings\\x.dat\\inner.dat");  // x.dat is a file
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_EQ(error.file(), "data/settings/x.dat/inner.dat");
  }
}

// remove reports true only when a file was deleted, so a second call on the same path gives false.
TEST_F(DataTreeTest, RemoveDeletesWhateverCaseTheFileHas) {
  EXPECT_TRUE(tree.remove("DATA\\SETTINGS\\X.DAT"));
  EXPECT_FALSE(fs::exists(root() / "data/settings/x.dat"));
  EXPECT_FALSE(tree.remove("data\\settings\\x.dat"));
}

// display turns every separator into '/', drops the leading one and any empty or '.' segments, and
// keeps letter case as written.
TEST(DataTreeDisplay, ShowsGamePathsWithSlashesAndNoLeadingSeparator) {
  EXPECT_EQ(DataTree::display("\\data\\game\\Synthex/Cube.dat"), "data/game/Synthex/Cube.dat");
  EXPECT_EQ(DataTree::display("data\\\\settings\\.\\x.dat"), "data/settings/x.dat");
}

TEST(DataTreeExecutable, IsTheFolderOfTheRunningProgram) {
  // program_invocation_name is the glibc name the program was started with; only its file name is
  // joined to executableDirectory() to check that the program is there.
  const fs::path program = fs::path(program_invocation_name).filename();
  EXPECT_TRUE(fs::is_regular_file(executableDirectory() / program)) << executableDirectory();
}

}  // namespace
}  // namespace vx
