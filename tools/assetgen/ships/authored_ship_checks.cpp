/*
 * Checks the class table read from the content files against the ship catalogue.
 * checkAuthoredShips makes three passes in order: the size check plus checkEntry on each entry,
 * then the fixed class names of kFixedRoles, then equal mounts between each class and the entries
 * pictureSource names for its sprite and wireframe. Every failure throws std::runtime_error
 * through fail, labelled with the entry's source line and base name.
 */
#include "assetgen/ships/authored_ship_checks.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/ship_catalogue.h"

namespace vx::assetgen::ships {

namespace {

// A catalogue position whose class name must match exactly.
struct FixedRole {
  int index;
  std::string_view className;
};

// Classes the game recognises by name at fixed catalogue places.
constexpr FixedRole kFixedRoles[] = {
    {4, "SB"},  {19, "SB"}, {34, "SB"}, {48, "SB"}, {60, "SB"},
    {21, "TR"}, {36, "TR"}, {49, "TR"}, {61, "TR"}, {52, "TU"},
    {65, "Morvath Bioship"}, {67, "Endgame Wayfarer"}, {73, "Augury class BB-TS"}, {74, "Tessel class BB-TS"},
};

[[noreturn]] void fail(const AuthoredShip& authored, const std::string& problem) {
  throw std::runtime_error(authored.source + " (" + authored.baseName + "): " + problem);
}

void checkMounts(const AuthoredShip& authored, const std::array<AuthoredMountGroup, 4>& groups, const char* what) {
  for (const auto& group : groups) {
    // Group counts must lie in 0..12. Slots are checked only for groups in use, so an unused
    // facing may keep slots at 0.
    if (group.count < 0 || group.count > 12) fail(authored, std::string("more than 12 ") + what + " in a group");
    if (group.count > 0 && (group.slots < 1 || group.slots > 5)) fail(authored, std::string(what) + " need 1 to 5 slots");
  }
}

void checkEntry(const AuthoredShip& authored, int expectedIndex) {
  // The index is checked before the name lookup, so kShipBaseNames is only indexed with a position
  // in 0..kCatalogueSize-1.
  if (authored.index != expectedIndex) fail(authored, "expected catalogue entry " + std::to_string(expectedIndex));
  if (authored.baseName != kShipBaseNames[std::size_t(authored.index)])
    fail(authored, "the catalogue names entry " + std::to_string(authored.index) + " '" +
                   std::string(kShipBaseNames[std::size_t(authored.index)]) + "'");
  if (authored.className.empty() || authored.design.empty() || authored.length <= 0) fail(authored, "class, design and length are needed");
  if (authored.faction < 1 || authored.faction > 6) fail(authored, "faction must be 1..6");
  checkMounts(authored, authored.torpedoes.tubes, "torpedo launchers");
  checkMounts(authored, authored.pulse.cannons, "pulse cannons");
  if (authored.beams.count < 0 || authored.beams.count > 20) fail(authored, "more than 20 beam emitters");
}

bool sameMounts(const AuthoredShip& a, const AuthoredShip& b) {
  const auto sameGroups = [](const std::array<AuthoredMountGroup, 4>& x, const std::array<AuthoredMountGroup, 4>& y) {
    for (std::size_t f = 0; f < 4; ++f)
      if (x[f].count != y[f].count || (x[f].count && x[f].slots != y[f].slots)) return false;
    return true;
  };
  return a.hasTorpedoes == b.hasTorpedoes && a.hasPulse == b.hasPulse && a.beams.count == b.beams.count &&
         sameGroups(a.torpedoes.tubes, b.torpedoes.tubes) && sameGroups(a.pulse.cannons, b.pulse.cannons);
}

}  // namespace

void checkAuthoredShips(const std::vector<AuthoredShip>& authoredShips) {
  // The list arrives sorted by index. An equal size, together with index == position for every
  // entry, means each catalogue index appears exactly once.
  if (int(authoredShips.size()) != kCatalogueSize)
    throw std::runtime_error("the class table holds " + std::to_string(authoredShips.size()) + " classes, the catalogue " +
                             std::to_string(kCatalogueSize));
  for (int i = 0; i < kCatalogueSize; ++i) checkEntry(authoredShips[std::size_t(i)], i);
  for (const FixedRole& role : kFixedRoles)
    if (authoredShips[std::size_t(role.index)].className != role.className)
      fail(authoredShips[std::size_t(role.index)], "this entry must be class '" + std::string(role.className) + "'");
  for (const AuthoredShip& authored : authoredShips) {
    const PictureSource source = pictureSource(authored.index);
    // Each entry is compared with both owners, which may be two different entries.
    for (const int owner : {source.sprite, source.wireframe})
      if (!sameMounts(authored, authoredShips[std::size_t(owner)]))
        fail(authored, "shares pictures with entry " + std::to_string(owner) + ", so it needs the same mounts");
  }
}

}  // namespace vx::assetgen::ships
