#pragma once
// Where the generator writes: the data tree, addressed by game paths.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "art/art_image.h"

namespace vx::assetgen {

class AssetOutput {
 public:
  AssetOutput(std::filesystem::path contentDir, std::filesystem::path dataDir);

  const std::filesystem::path& contentDir() const { return content_; }

  // The data path of a file the game names by a game path:
  // "\data\menu\Synthex\Cube", ".bmp" -> "menu/synthex/Cube.bmp". Folders
  // are written in lower case so that differently spelled game paths (which
  // the game resolves without regard to case) always meet in one folder.
  static std::string dataPath(std::string_view gamePath, std::string_view extension = "");

  // Game paths are relative to the data folder and use '/', e.g.
  // "game/effects/explosion.bmp". Pictures are composited over black.
  void bmp(std::string_view path, art::ArtImage& image, TColor background = colors::black);
  void jpeg(std::string_view path, art::ArtImage& image, int quality = 90);
  void text(std::string_view path, const std::vector<std::string>& lines);
  int filesWritten() const { return int(files_.size()); }
  // The data paths written so far, one a line, into the data folder's
  // ".generated": the build's stamp and the list of files an install copies
  // (the player's own files in a build tree stay out of a package).
  void writeFileList() const;

 private:
  std::filesystem::path prepare(std::string_view path);
  std::filesystem::path content_;
  std::filesystem::path data_;
  std::vector<std::string> files_;
};

}  // namespace vx::assetgen
