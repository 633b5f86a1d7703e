// Where the game reads and writes: its own data folder when that is writable,
// the XDG data folder otherwise, an explicit folder above both.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/data_tree.h"
#include "platform/user_folder.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

TEST(UserFolder, ChoosesTheProgramFolderTheXdgFolderOrTheExplicitOne) {
  testing::TemporaryUserFolder program, xdg;
  ::setenv("XDG_DATA_HOME", xdg.root.c_str(), 1);
  fs::create_directories(program.root / "data");

  EXPECT_EQ(userDataRoot(program.root), program.root);
  EXPECT_EQ(userDataRoot(program.root, xdg.root / "mine"), xdg.root / "mine");

  ::chmod((program.root / "data").c_str(), 0555);
  const bool rootIgnoresPermissions = ::access((program.root / "data").c_str(), W_OK) == 0;
  if (!rootIgnoresPermissions) {
    EXPECT_EQ(userDataRoot(program.root), xdg.root / "vexlor");
  }
  ::chmod((program.root / "data").c_str(), 0755);

  fs::remove_all(program.root / "data");
  EXPECT_EQ(userDataRoot(program.root), xdg.root / "vexlor");
  ::unsetenv("XDG_DATA_HOME");
}

// The installed layout: bin/vexlor reads ../share/vexlor/data and writes to
// the XDG folder even when the installed data could be written; a data folder
// beside the executable (a build tree, a portable copy) wins.
TEST(UserFolder, AnInstalledGameReadsBesideBinAndWritesToXdg) {
  testing::TemporaryUserFolder prefix, xdg;
  ::setenv("XDG_DATA_HOME", xdg.root.c_str(), 1);
  const fs::path bin = prefix.root / "bin";
  fs::create_directories(bin);
  EXPECT_EQ(programDataRoot(bin), bin) << "no data anywhere: messages name the executable's folder";

  fs::create_directories(prefix.root / "share" / "vexlor" / "data");
  EXPECT_EQ(programDataRoot(bin), prefix.root / "share" / "vexlor");
  EXPECT_EQ(userDataRoot(bin), xdg.root / "vexlor");

  fs::create_directories(bin / "data");
  EXPECT_EQ(programDataRoot(bin), bin);
  EXPECT_EQ(userDataRoot(bin), bin);
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vx
