#pragma once
// The quotations of the loading screen: voices of the six powers, and the
// choice of one for the coming battle.
#include <string_view>

#include "state/form.h"

namespace vx {

struct LoadingQuote {
  std::string_view quote1;
  std::string_view quote2;  // may be empty
  std::string_view attribution1;
  std::string_view attribution2;  // may be empty
};

inline constexpr int kQuoteCount = 31;
inline constexpr int kOpenQuoteCount = 27;               // the rest are for fleet admirals
inline constexpr int kFleetAdmiralPrestige = 4000000;  // standing prestige above this opens them

// Entry 1..kQuoteCount; an index out of range gives entry 1.
const LoadingQuote& loadingQuote(int index);

// Sets QuoteIndex for the coming battle: 1..27, or 1..31 for a profile whose
// standing prestige is above 4000000.
void chooseLoadingQuote(TForm1& form);

}  // namespace vx
