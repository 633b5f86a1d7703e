/*
 * Checks the class table against the catalogue and throws a runtime_error naming the entry's
 * source and base name at the first problem. checkSpecs first requires exactly one spec per
 * catalogue entry. It then checks each entry's place, name, required fields and mount counts, then
 * the classes that must sit at fixed places. Last, it requires entries that share a sprite or
 * wireframe to have the same mounts as the entry that owns it.
 */
#include "assetgen/ships/spec_checks.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "ships/ship_catalogue.h"

namespace vx::assetgen::ships {

namespace {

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

[[noreturn]] void fail(const ShipSpec& spec, const std::string& problem) {
  throw std::runtime_error(spec.source + " (" + spec.baseName + "): " + problem);
}

// Each of the four groups may hold 0 to 12 mounts. Slots must be 1 to 5, but only groups that have
// mounts are checked, so an empty group may carry any slot value.
void checkMounts(const ShipSpec& spec, const std::array<MountGroupSpec, 4>& groups, const char* what) {
  for (const auto& group : groups) {
    if (group.count < 0 || group.count > 12) fail(spec, std::string("more than 12 ") + what + " in a group");
    if (group.count > 0 && (group.slots < 1 || group.slots > 5)) fail(spec, std::string(what) + " need 1 to 5 slots");
  }
}

void checkEntry(const ShipSpec& spec, int expectedIndex) {
  if (spec.index != expectedIndex) fail(spec, "expected catalogue entry " + std::to_string(expectedIndex));
  // The index check runs first, so here spec.index equals its place in the table and the name
  // lookup stays inside the catalogue.
  if (spec.baseName != kShipBaseNames[std::size_t(spec.index)])
    fail(spec, "the catalogue names entry " + std::to_string(spec.index) + " '" +
                   std::string(kShipBaseNames[std::size_t(spec.index)]) + "'");
  if (spec.className.empty() || spec.design.empty() || spec.length <= 0) fail(spec, "class, design and length are needed");
  if (spec.faction < 1 || spec.faction > 6) fail(spec, "faction must be 1..6");
  checkMounts(spec, spec.torpedoes.tubes, "torpedo launchers");
  checkMounts(spec, spec.pulse.cannons, "pulse cannons");
  if (spec.beams.count < 0 || spec.beams.count > 20) fail(spec, "more than 20 beam emitters");
}

bool sameMounts(const ShipSpec& a, const ShipSpec& b) {
  const auto sameGroups = [](const std::array<MountGroupSpec, 4>& x, const std::array<MountGroupSpec, 4>& y) {
    for (std::size_t f = 0; f < 4; ++f)
      if (x[f].count != y[f].count || (x[f].count && x[f].slots != y[f].slots)) return false;
    return true;
  };
  return a.hasTorpedoes == b.hasTorpedoes && a.hasPulse == b.hasPulse && a.beams.count == b.beams.count &&
         sameGroups(a.torpedoes.tubes, b.torpedoes.tubes) && sameGroups(a.pulse.cannons, b.pulse.cannons);
}

}  // namespace

void checkSpecs(const std::vector<ShipSpec>& specs) {
  if (int(specs.size()) != kCatalogueSize)
    throw std::runtime_error("the class table holds " + std::to_string(specs.size()) + " classes, the catalogue " +
                             std::to_string(kCatalogueSize));
  // The size check above ensures that every place looked up here and in the fixed-role loop lies
  // inside the table.
  for (int i = 0; i < kCatalogueSize; ++i) checkEntry(specs[std::size_t(i)], i);
  for (const FixedRole& role : kFixedRoles)
    if (specs[std::size_t(role.index)].className != role.className)
      fail(specs[std::size_t(role.index)], "this entry must be class '" + std::string(role.className) + "'");
  for (const ShipSpec& spec : specs) {
    const PictureSource source = pictureSource(spec.index);
    // An entry is compared with both its sprite owner and its wireframe owner; an entry that owns
    // its own pictures compares equal to itself.
    for (const int owner : {source.sprite, source.wireframe})
      if (!sameMounts(spec, specs[std::size_t(owner)]))
        fail(spec, "shares pictures with entry " + std::to_string(owner) + ", so it needs the same mounts");
  }
}

}  // namespace vx::assetgen::ships
