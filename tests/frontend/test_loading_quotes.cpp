// The loading quote of a battle: which entries a profile can draw, and that
// every entry is there to be drawn.
#include <gtest/gtest.h>

#include <set>

#include "frontend/loading_quotes.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

std::set<int> quotesDrawn(int standingPrestige) {
  testing::HeadlessGame game;
  game.form.StandingPrestige = standingPrestige;
  std::set<int> drawn;
  for (int i = 0; i < 3000; ++i) {
    chooseLoadingQuote(game.form);
    drawn.insert(game.form.QuoteIndex);
  }
  return drawn;
}

TEST(LoadingQuotes, FleetAdmiralsAloneDrawTheLastFour) {
  const std::set<int> open = quotesDrawn(4000000);
  EXPECT_EQ(*open.begin(), 1);
  EXPECT_EQ(*open.rbegin(), kOpenQuoteCount);
  EXPECT_EQ(int(open.size()), kOpenQuoteCount);

  const std::set<int> admirals = quotesDrawn(4000001);
  EXPECT_EQ(*admirals.begin(), 1);
  EXPECT_EQ(int(admirals.size()), kQuoteCount);
}

TEST(LoadingQuotes, EveryEntryHasAQuoteAndAnAttribution) {
  for (int index = 1; index <= kQuoteCount; ++index) {
    EXPECT_FALSE(loadingQuote(index).quote1.empty()) << index;
    EXPECT_FALSE(loadingQuote(index).attribution1.empty()) << index;
  }
}

}  // namespace
}  // namespace vx
