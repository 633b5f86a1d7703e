#pragma once
// The menu's texts about ships: one description per class and one per faction.
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/ships/ship_layout.h"
#include "assetgen/ships/authored_ship.h"

namespace vx::assetgen::ships {

// The lines of a class's description file; the menu shows them beside the
// prestige cost, up to the closing "#".
std::vector<std::string> descriptionLines(const AuthoredShip& authored, const ShipLayout& layout);

// A faction text from content (paragraphs separated by blank lines), wrapped
// for the menu's info panel and closed by "#".
std::vector<std::string> factionLines(const std::filesystem::path& contentFile);

// Words of a paragraph broken into lines of at most `width` characters.
std::vector<std::string> wrapped(const std::string& paragraph, std::size_t width);

}  // namespace vx::assetgen::ships
