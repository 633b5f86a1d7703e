#pragma once
// The ship catalogue: 81 base names in eight groups. A name's index (0..80) is
// the ship's type code in the menus, saved battles and battle creation. The
// asset generator writes every ship file under the names and folders given here.
#include <array>
#include <string>
#include <string_view>

namespace vx {

enum class ShipGroup { Concord, Synthex, Torvane, Primacy, Kharesh, Others, Velmari, Special };

struct ShipGroupInfo {
  ShipGroup group;
  std::string_view name;
  int first;  // catalogue index of the group's first entry
  int count;
  // Folder words as the game writes them (the file system ignores case).
  std::string_view previewFolder;      // full path of the menu previews
  std::string_view spriteFolder;       // under "\data\game\"
  std::string_view wireframeFolder;    // under "\data\game\"
  std::string_view definitionWord;     // the battle reader's folder word
  std::string_view priceFolder;        // the price reader's folder word
  std::string_view descriptionFolder;  // full path of the description files
};

inline constexpr int kCatalogueSize = 81;

inline constexpr std::array<ShipGroupInfo, 8> kShipGroups = {{
    {ShipGroup::Concord, "Concord", 0, 22, "\\data\\menu\\concord\\", "concord\\", "concord\\", "Concord\\",
     "Concord\\", "\\data\\game\\Concord\\"},
    {ShipGroup::Synthex, "Synthex", 22, 7, "\\data\\menu\\Synthex\\", "Synthex\\", "synthex\\", "Synthex/",
     "synthex\\", "\\data\\game\\Synthex\\"},
    {ShipGroup::Torvane, "Torvane", 29, 9, "\\data\\menu\\Torvane\\", "Torvane\\", "torvane\\", "Torvane/",
     "torvane\\", "\\data\\game\\Torvane\\"},
    {ShipGroup::Primacy, "Primacy", 38, 3, "\\data\\menu\\Primacy\\", "Primacy\\", "primacy\\", "Primacy/",
     "primacy\\", "\\data\\game\\Primacy\\"},
    {ShipGroup::Kharesh, "Kharesh", 41, 10, "\\data\\menu\\Kharesh\\", "Kharesh\\", "kharesh\\", "Kharesh/",
     "kharesh\\", "\\data\\game\\Kharesh\\"},
    {ShipGroup::Others, "others", 51, 4, "\\data\\menu\\others\\", "others\\", "others\\", "others/", "others\\",
     "\\data\\game\\others\\"},
    {ShipGroup::Velmari, "Velmari", 55, 10, "\\data\\menu\\Velmari\\", "Velmari\\", "Velmari\\", "Velmari/",
     "velmari\\", "\\data\\game\\Velmari\\"},
    {ShipGroup::Special, "special", 65, 16, "\\data\\menu\\special\\", "special\\", "special\\", "special/",
     "special\\", "\\data\\game\\special\\"},
}};

inline constexpr std::array<std::string_view, kCatalogueSize> kShipBaseNames = {
    // Concord 0..21
    "Lancet", "Harrier", "Sentry", "Meridian", "Bastion", "Covenant", "Covenant Refit", "Pathfinder",
    "Aegis", "Halcyon", "Vanguard", "Tempest", "Solace", "Luminary", "Kestrel", "Warden", "Horizon",
    "Bulwark", "Bulwark Heavy", "Keystone", "Zenith", "Courier",
    // Synthex 22..28
    "Lattice", "Lattice Hunter", "Cube", "Tactical Cube", "Spindle Warden", "Spindle", "Spindle Prime",
    // Torvane 29..37
    "Grindstone", "Anvil", "Maul", "Foundry", "Colossus", "Stronghold", "Rivet", "Hauler", "Crucible",
    // Primacy 38..40
    "Stinger", "Ascendant", "Hegemon",
    // Kharesh 41..50
    "Skarn Raider", "Skarn", "Brakhar", "Ulgrath", "Hrask", "Tzorin", "Tzorin Stalker", "Ironmaw",
    "Drovek", "Kezzan",
    // others 51..54
    "Kestrix", "Watchpost", "Freebooter", "Nomad",
    // Velmari 55..64
    "Raptor", "Falchion", "Veyla", "Sirrus", "Nimrae", "Aerie", "Lumen", "Mirael", "Mirael Shade",
    "Mirael Prime",
    // special 65..80
    "Morvath", "Obsidian", "Wayfarer", "Zerath", "Thalassar", "Eidolon", "Solarch", "Gravemourn", "Augury",
    "Tessel", "Veinholt", "Cairnstone", "Starwhisper", "Wayfarer Vanguard", "Cinder", "Nullspire",
};

// The group an entry belongs to; nullptr outside 0..80.
const ShipGroupInfo* groupOf(int index);
bool isStarbaseEntry(int index);  // the stations of the catalogue

// Which entries' pictures a type code draws with (most draw with their own).
struct PictureSource {
  int sprite;
  int wireframe;
};
PictureSource pictureSource(int index);

// Game paths of an entry's files, as the game writes them. Picture paths come
// without ".bmp", which the picture loader appends.
std::string spritePath(int index);       // "\data\game\" + folder + base name
std::string wireframePath(int index);    // the same with "w" appended
std::string previewPath(int index);      // preview folder + base name
std::string definitionName(int index);   // folder word + base name
std::string definitionPath(int index);   // "\data\game\" + definition name + ".dat"
std::string pricePath(int index);        // the price reader's spelling of the definition file
std::string descriptionPath(int index);  // the menu's description file

}  // namespace vx
