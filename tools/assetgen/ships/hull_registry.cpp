/*
 * Joins the concord, warrior and exotic design families into one list, built once on first use,
 * and finds a design by a linear scan for its key. Returned references stay valid for the whole
 * run, and the first design with a given key wins.
 */
#include <stdexcept>
#include <string>

#include "assetgen/ships/hull.h"

namespace vx::assetgen::ships {

namespace {

std::vector<HullDesign> allDesigns() {
  std::vector<HullDesign> designs;
  for (auto&& family : {concordDesigns(), warriorDesigns(), exoticDesigns()})
    designs.insert(designs.end(), family.begin(), family.end());
  return designs;
}

}  // namespace

const HullDesign& hullDesign(std::string_view key) {
  static const std::vector<HullDesign> designs = allDesigns();
  for (const HullDesign& design : designs)
    if (design.key == key) return design;
  throw std::runtime_error("no hull design '" + std::string(key) + "'");
}

}  // namespace vx::assetgen::ships
