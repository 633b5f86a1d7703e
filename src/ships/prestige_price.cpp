/*
 * Prices a ship class in prestige. The fixed table answers first; otherwise the class's definition
 * file is opened, its first 484 lines are skipped, and six strengths are read and summed.
 */
#include "ships/prestige_price.h"

#include "assets/ship_catalogue.h"
#include "platform/text_file.h"
#include "ships/definition_ranges.h"
#include "state/rounding.h"

namespace vx {

namespace {

struct FixedPrice {
  int index;
  int price;
};
// The transports, and the special ships whose worth no hull figure tells.
constexpr FixedPrice kFixedPrices[] = {{21, 40},     {36, 40},      {49, 40},      {61, 40},
                                       {65, 250000}, {67, 2000000}, {73, 120000}, {74, 4000000}};

constexpr int kLinesBeforeDefences = 484;
constexpr const char* kPricedValues[] = {"shield arc 1", "shield arc 2", "shield arc 3",
                                         "shield arc 4", "hull",         "armour"};

}  // namespace

int nactiprestige(const DataTree& files, int catalogueIndex) {
  for (const auto& fixed : kFixedPrices)
    if (fixed.index == catalogueIndex) return fixed.price;
  TextReader in = TextReader::open(files, pricePath(catalogueIndex));
  for (int line = 0; line < kLinesBeforeDefences; ++line) in.readLine();
  int total = 0;
  // Rounding after each addition can differ from rounding the sum: 100.4 twice gives 100, then
  // 200, not 201.
  for (const char* value : kPricedValues) total = roundToInt(total + in.readLineReal(value, definition_range::kStrength));
  return total;
}

}  // namespace vx
