// vexlor-assets CONTENT_DIR DATA_DIR: writes the game's data tree.
// vexlor-assets --icons THEME_DIR: writes the desktop icon in every size.
#include <cstdio>
#include <string_view>

#include "assetgen/generators.h"
#include "platform/failure_message.h"

int main(int argc, char** argv) {
  // Exactly two arguments are needed in either form; anything else prints the usage line and exits
  // with status 2, kept apart from the failure status 1.
  if (argc != 3) {
    std::fprintf(stderr, "usage: vexlor-assets CONTENT_DIR DATA_DIR | --icons THEME_DIR\n");
    return 2;
  }
  try {
    // The icon mode returns before an AssetOutput is made, so it writes no file list and prints no
    // file count.
    if (std::string_view(argv[1]) == "--icons") {
      vx::assetgen::generateIcons(argv[2]);
      return 0;
    }
    vx::assetgen::AssetOutput out(argv[1], argv[2]);
    vx::assetgen::generateEffects(out);
    vx::assetgen::generateMapObjects(out);
    vx::assetgen::generateLoadingPictures(out);
    vx::assetgen::generateInterface(out);
    vx::assetgen::generateMenu(out);
    vx::assetgen::generateEmblems(out);
    vx::assetgen::generateShips(out);
    vx::assetgen::generateScenarios(out);
    // Runs after every generator has written through out.
    out.writeFileList();
    std::printf("vexlor-assets: %d files written to %s\n", out.filesWritten(), argv[2]);
  } catch (...) {
    std::fprintf(stderr, "vexlor-assets: %s\n", vx::currentFailure().c_str());
    return 1;
  }
  return 0;
}
