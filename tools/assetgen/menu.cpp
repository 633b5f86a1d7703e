// Writes the menu art: the console pictures under the names and in the order
// of the shared menu picture table, the login frame and the rank insignia.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "art/menu_cutout.h"
#include "assetgen/generators.h"
#include "assetgen/menu_parts.h"
#include "assets/asset_tables.h"

namespace vx::assetgen {

namespace {

constexpr std::string_view kMenuFolder = "menu/orvis/";

void writePicture(AssetOutput& out, const std::string& path, art::ArtImage& image) {
  art::clearNearBlack(image);
  out.bmp(path, image);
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
  writePicture(out, AssetOutput::dataPath(menu::kLowerRankFile.path, ".bmp"), lowerRanks);
  art::ArtImage upperRanks = paintUpperRanks();
  writePicture(out, AssetOutput::dataPath(menu::kUpperRankFile.path, ".bmp"), upperRanks);
}

}  // namespace vx::assetgen
