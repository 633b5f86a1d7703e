/*
 * Builds the game paths of a catalogue entry's files from its group's folder words and its base
 * name. Sprite and wireframe paths first map the index through the shared-pictures table; every
 * other path uses the entry's own index. Group lookup is a range scan of kShipGroups, and the path
 * builders go through checkedGroup, which turns a missing group into std::out_of_range.
 */
#include "assets/ship_catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace vx {

namespace {

// Catalogue indices of the stations; 34 also appears below as drawing with entry 4's pictures.
constexpr int kStarbases[] = {4, 19, 34, 48, 60};

// Type codes that draw with another entry's pictures.
struct SharedPictures {
  int index;
  PictureSource source;
};
// The first match wins and unlisted entries draw with their own pictures; 78 keeps its own sprite
// but takes entry 67's wireframe.
constexpr SharedPictures kSharedPictures[] = {
    {6, {5, 5}},     {18, {17, 17}}, {23, {22, 22}}, {26, {27, 27}}, {28, {27, 27}},
    {34, {4, 4}},    {41, {42, 42}}, {47, {46, 46}}, {63, {62, 62}}, {64, {62, 62}},
    {78, {78, 67}},
};

const ShipGroupInfo& checkedGroup(int index) {
  const ShipGroupInfo* group = groupOf(index);
  if (!group) throw std::out_of_range("ship type code " + std::to_string(index) + " outside 0..80");
  return *group;
}

std::string baseName(int index) { return std::string(kShipBaseNames[std::size_t(index)]); }

std::string gamePicture(int index) {
  return std::string("\\data\\game\\") + std::string(checkedGroup(index).spriteFolder) + baseName(index);
}

}  // namespace

// Ranges are half-open, [first, first + count): 22 falls in Synthex (22..28), not Concord (0..21).
const ShipGroupInfo* groupOf(int index) {
  for (const auto& group : kShipGroups)
    if (index >= group.first && index < group.first + group.count) return &group;
  return nullptr;
}

bool isStarbaseEntry(int index) { return std::ranges::find(kStarbases, index) != std::end(kStarbases); }

PictureSource pictureSource(int index) {
  for (const auto& shared : kSharedPictures)
    if (shared.index == index) return shared.source;
  return {index, index};
}

std::string spritePath(int index) { return gamePicture(pictureSource(index).sprite); }

// Folder and base name both come from the source entry, so 78 gives special's wireframe folder,
// "Wayfarer" and "w".
std::string wireframePath(int index) {
  const int source = pictureSource(index).wireframe;
  return std::string("\\data\\game\\") + std::string(checkedGroup(source).wireframeFolder) + baseName(source) +
         "w";
}

std::string previewPath(int index) { return std::string(checkedGroup(index).previewFolder) + baseName(index); }

std::string definitionName(int index) { return std::string(checkedGroup(index).definitionWord) + baseName(index); }

std::string definitionPath(int index) { return "\\data\\game\\" + definitionName(index) + ".dat"; }

std::string pricePath(int index) {
  return "\\data\\game\\" + std::string(checkedGroup(index).priceFolder) + baseName(index) + ".dat";
}

std::string descriptionPath(int index) {
  return std::string(checkedGroup(index).descriptionFolder) + baseName(index) + ".txt";
}

}  // namespace vx
