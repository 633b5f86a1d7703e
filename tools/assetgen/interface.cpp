// Writes the battle interface: the panel, its wings, the pause plate, and
// panel.txt with the positions the battle reads back.
#include <stdexcept>
#include <string>
#include <vector>

#include "assetgen/generators.h"
#include "assetgen/interface_pictures.h"
#include "assets/asset_tables.h"
#include "hud/panel_layout.h"

namespace vx::assetgen {

namespace {

// The wings flank the panel edge to edge across the whole 1024-pixel screen.
static_assert(panel::kWingWidth + panel::kPanelWidth + panel::kWingWidth == 1024);

// The data path of the panel file whose game path ends in "\<name>".
std::string panelFilePath(std::string_view name) {
  for (const assets::PanelFile& file : assets::kPanelFiles) {
    const std::string_view path = file.path;
    if (!path.ends_with("\\" + std::string(name))) continue;
    return AssetOutput::dataPath(path, ".bmp");
  }
  throw std::logic_error("no panel file named " + std::string(name));
}

std::vector<std::string> layoutLines() {
  std::vector<std::string> lines;
  for (const panel::LayoutEntry& entry : panel::kLayoutFile) {
    lines.emplace_back(entry.label);
    lines.push_back(std::to_string(entry.value));
  }
  return lines;
}

}  // namespace

void generateInterface(AssetOutput& out) {
  art::ArtImage console = interface::paintConsole();
  out.bmp(panelFilePath("general"), console);
  art::ArtImage leftWing = interface::paintWing(interface::Side::Left);
  out.bmp(panelFilePath("leftbar"), leftWing);
  art::ArtImage rightWing = interface::paintWing(interface::Side::Right);
  out.bmp(panelFilePath("rightbar"), rightWing);
  art::ArtImage paused = interface::paintPausedPlate();
  out.bmp(panelFilePath("paused"), paused);
  out.text("game/interface/panel.txt", layoutLines());
}

}  // namespace vx::assetgen
