#pragma once
// The parts of the data tree, one generator each.
#include <filesystem>

#include "assetgen/asset_output.h"

namespace vx::assetgen {

void generateEffects(AssetOutput& out);         // game/effects/ and its smoke/ folder
void generateMapObjects(AssetOutput& out);      // game/mapobjects/
void generateLoadingPictures(AssetOutput& out); // loading/
void generateInterface(AssetOutput& out);       // game/interface/ pictures and panel.txt
void generateMenu(AssetOutput& out);            // menu/orvis/ pictures, login frame, insignia
void generateEmblems(AssetOutput& out);         // menu/znak1..8
void generateShips(AssetOutput& out);           // every ship class: definitions, texts, pictures
void generateScenarios(AssetOutput& out);       // scenarios/: the prepared battles

// Not part of the data tree: the desktop icon as hicolor/NxN/apps/vexlor.png.
void generateIcons(const std::filesystem::path& themeDir);

}  // namespace vx::assetgen
