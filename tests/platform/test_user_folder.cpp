// Where the game writes: its own data folder when that is writable, the
// XDG data folder otherwise, an explicit folder above both.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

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

}  // namespace
}  // namespace vx
