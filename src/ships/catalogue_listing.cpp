/*
 * Reads each catalogue entry's definition, in index order, into a fresh Tlod and prints one
 * tab-separated line per entry to out.
 */
#include "ships/catalogue_listing.h"

#include "assets/ship_catalogue.h"
#include "ships/prestige_price.h"
#include "ships/ship_definition.h"

namespace vx {

void listShips(const DataTree& files, std::ostream& out) {
  for (int index = 0; index < kCatalogueSize; ++index) {
    Tlod ship;
    readShipDefinition(ship, files, definitionName(index), 1, 0);
    out << index << '\t' << groupOf(index)->name << '\t' << kShipBaseNames[std::size_t(index)] << '\t'
        << ship.className << '\t' << nactiprestige(files, index) << '\n';
  }
}

}  // namespace vx
