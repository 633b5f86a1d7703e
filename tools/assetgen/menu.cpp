// Writes the menu art: the console pictures under the names and in the order
// of the shared menu picture table, the login frame and the rank insignia.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assetgen/generators.h"
#include "assetgen/menu_parts.h"
#include "frontend/art/menu_cutout.h"
#include "frontend/asset_tables.h"

namespace vx::assetgen {

namespace {

constexpr std::string_view kMenuFolder = "menu/orvis/";

void writePicture(AssetOutput& out, const std::string& path, art::ArtImage& image) {
  art::clearNearBlack(image);
  out.bmp(path, image);
}

// "\data\menu\orvis\pecky1" -> "menu/orvis/pecky1.bmp"
std::string dataPathOf(std::string_view gamePath) {
  constexpr std::string_view kDataFolder = "\\data\\";
  if (gamePath.starts_with(kDataFolder)) gamePath.remove_prefix(kDataFolder.size());
  std::string path(gamePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path + ".bmp";
}

// Every table entry must be painted exactly once, and nothing else.
void writeMenuPictures(AssetOutput& out, std::vector<NamedPicture> pictures) {
  if (pictures.size() != assets::kMenuPictures.size())
    throw std::logic_error("menu art paints " + std::to_string(pictures.size()) + " pictures, the table lists " +
                           std::to_string(assets::kMenuPictures.size()));
  for (const std::string_view name : assets::kMenuPictures) {
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == name; });
    if (found == pictures.end()) throw std::logic_error("menu picture " + std::string(name) + " is not painted");
    writePicture(out, std::string(kMenuFolder) + found->name + ".bmp", found->image);
  }
}

}  // namespace

void generateMenu(AssetOutput& out) {
  std::vector<NamedPicture> pictures = paintConsoleFrame();
  for (auto& button : paintMenuButtons()) pictures.push_back(std::move(button));
  writeMenuPictures(out, std::move(pictures));
  for (auto& piece : paintLoginFrame()) writePicture(out, std::string(kMenuFolder) + piece.name + ".bmp", piece.image);
  art::ArtImage lowerRanks = paintLowerRanks();
  writePicture(out, dataPathOf(menu::kLowerRankFile.path), lowerRanks);
  art::ArtImage upperRanks = paintUpperRanks();
  writePicture(out, dataPathOf(menu::kUpperRankFile.path), upperRanks);
}

}  // namespace vx::assetgen
