/*
 * Checks that addBuiltInPanelItems appends 38 drawn pictures in the order the game addresses them,
 * each with its name, transparency, key colour and, where fixed, size. Keyed pictures must show
 * both key and non-key pixels, and each target bracket must put its vertical arm on the side its
 * name gives. Every test draws a fresh list through builtInPanel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "assets/builtin_panel.h"

namespace vx {
namespace {

// Marks an entry whose size the test leaves unchecked.
constexpr int kFree = -1;  // size not laid out by the game

struct ExpectedItem {
  const char* name;
  bool transparent;
  TColor key;
  // Both default to kFree, so entries without fixed sizes list only name, transparency and key.
  int width = kFree, height = kFree;
};

constexpr TColor kBlack = colors::black;
constexpr TColor kWhite = colors::white;

// Entry i is compared with panel item i, so this order is the index layout; rastr alone is keyed
// on white, and the bracket sizes step from 32 by 10 to 16 by 4 to 8 by 2 with the 2 and 3
// suffixes.
constexpr std::array<ExpectedItem, 38> kExpected = {{
    {"vxgt2", false, kBlack},
    {"myval", false, kBlack},
    {"rastr", true, kWhite},
    {"wbar", false, kBlack, 26, 5},
    {"sbar", false, kBlack, 26, 5},
    {"ebar", false, kBlack, 26, 5},
    {"bbar", false, kBlack, 26, 5},
    {"bbbar", false, kBlack, 26, 5},
    {"targetrectangle", false, kBlack, 12, 5},
    {"targetrectangle2", false, kBlack, 6, 2},
    {"targetrectangle3", false, kBlack, 3, 1},
    {"Pointer", true, kBlack},
    {"EtargetRT", true, kBlack, 32, 10},
    {"EtargetLT", true, kBlack, 32, 10},
    {"EtargetLB", true, kBlack, 32, 10},
    {"EtargetRB", true, kBlack, 32, 10},
    {"EtargetRT2", true, kBlack, 16, 4},
    {"EtargetLT2", true, kBlack, 16, 4},
    {"EtargetLB2", true, kBlack, 16, 4},
    {"EtargetRB2", true, kBlack, 16, 4},
    {"EtargetRT3", true, kBlack, 8, 2},
    {"EtargetLT3", true, kBlack, 8, 2},
    {"EtargetLB3", true, kBlack, 8, 2},
    {"EtargetRB3", true, kBlack, 8, 2},
    {"BEtargetRT", true, kBlack, 32, 10},
    {"BEtargetLT", true, kBlack, 32, 10},
    {"BEtargetLB", true, kBlack, 32, 10},
    {"BEtargetRB", true, kBlack, 32, 10},
    {"BEtargetRT2", true, kBlack, 16, 4},
    {"BEtargetLT2", true, kBlack, 16, 4},
    {"BEtargetLB2", true, kBlack, 16, 4},
    {"BEtargetRB2", true, kBlack, 16, 4},
    {"BEtargetRT3", true, kBlack, 8, 2},
    {"BEtargetLT3", true, kBlack, 8, 2},
    {"BEtargetLB3", true, kBlack, 8, 2},
    {"BEtargetRB3", true, kBlack, 8, 2},
    {"Pointer2", true, kBlack},
    {"LOADING", true, kBlack},
}};

ImageList builtInPanel() {
  ImageList panel("ImageListPanel");
  // Each call passes its own empty cache, so no test reuses pictures drawn by another.
  OnceCache<std::vector<PictureItem>> drawn;
  addBuiltInPanelItems(panel, drawn);
  return panel;
}

bool isKey(const PictureItem& item, int x, int y) {
  // Pictures are compared in RGB565, so the key colour is converted before matching a pixel.
  return item.picture.at(x, y) == toRgb565(item.transparentColor);
}

TEST(BuiltInPanel, AppendsTheItemsTheGameAddressesByIndex) {
  const ImageList panel = builtInPanel();
  ASSERT_EQ(panel.count(), int(kExpected.size()));
  for (int i = 0; i < panel.count(); ++i) {
    const PictureItem& item = panel[i];
    const ExpectedItem& expected = kExpected[std::size_t(i)];
    SCOPED_TRACE(std::to_string(i) + " " + expected.name);
    EXPECT_EQ(item.name, expected.name);
    EXPECT_EQ(item.transparent, expected.transparent);
    EXPECT_EQ(item.transparentColor, expected.key);
    EXPECT_FALSE(item.picture.empty());
    if (expected.width != kFree) {
      EXPECT_EQ(item.picture.width(), expected.width);
      EXPECT_EQ(item.picture.height(), expected.height);
    }
    // No built-in item is cut into a pattern grid.
    EXPECT_EQ(item.patternWidth, 0);
    EXPECT_EQ(item.patternHeight, 0);
  }
}

TEST(BuiltInPanel, KeyedPicturesAreNeitherBlankNorSolid) {
  const ImageList panel = builtInPanel();
  for (int i = 0; i < panel.count(); ++i) {
    const PictureItem& item = panel[i];
    // Opaque items never show their key, so only keyed ones are checked.
    if (!item.transparent) continue;
    int keyed = 0;
    for (int y = 0; y < item.picture.height(); ++y)
      for (int x = 0; x < item.picture.width(); ++x) keyed += isKey(item, x, y);
    EXPECT_GT(keyed, 0) << item.name << " hides everything behind it";
    EXPECT_LT(keyed, item.picture.width() * item.picture.height()) << item.name << " is invisible";
  }
}

// Each bracket's vertical arm runs down the edge its name points at: the
// corner pixel at the arm's far end is lit, the one across from it is not.
TEST(BuiltInPanel, CornerBracketsOpenTowardsTheTarget) {
  struct Case {
    std::string_view corner;
    bool litRight, litBottom;  // the lit far end of the vertical arm
  };
  constexpr std::array<Case, 4> kCases = {
      {{"RT", true, true}, {"LT", false, true}, {"LB", false, false}, {"RB", true, false}}};
  const ImageList panel = builtInPanel();
  for (int i = 0; i < panel.count(); ++i) {
    const PictureItem& item = panel[i];
    // Only the target brackets; the corner code is then found as a substring of the name, such as
    // RT in BEtargetRT2.
    if (!item.name.starts_with("Etarget") && !item.name.starts_with("BEtarget")) continue;
    for (const Case& c : kCases) {
      if (item.name.find(c.corner) == std::string::npos) continue;
      SCOPED_TRACE(item.name);
      const int right = item.picture.width() - 1, bottom = item.picture.height() - 1;
      // For EtargetLB, 32 by 10: armX is 0 and endY is 0, so (0, 0) must be drawn and (31, 0) must
      // be key.
      const int armX = c.litRight ? right : 0, endY = c.litBottom ? bottom : 0;
      EXPECT_FALSE(isKey(item, armX, endY)) << "no vertical arm on the named side";
      // right - armX mirrors the column, 0 against right, giving the corner across from the arm's
      // end.
      EXPECT_TRUE(isKey(item, right - armX, endY)) << "an arm on the far side";
    }
  }
}

}  // namespace
}  // namespace vx
