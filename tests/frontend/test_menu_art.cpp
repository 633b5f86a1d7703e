// The generated menu art against the menu layout: sizes, the screen areas the
// frame must leave clear, and the forms of buttons, insignia and emblems.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/picture_loading.h"
#include "frontend/menu_layout.h"
#include "platform/data_tree.h"

namespace vx {
namespace {

// Pairs a picture name under data\menu\orvis with the screen place where the menu draws it.
struct Placed {
  const char* name;
  menu::Place place;
};

// The frame pieces. They are composed together to check which screen areas they leave dark.
constexpr std::array<Placed, 15> kFramePieces = {{
    {"lefttopup", menu::kLeftTopUp},   {"topline", menu::kTopLine},       {"lefttopdown", menu::kLeftTopDown},
    {"topline2", menu::kTopLine2},     {"lefttopdown2", menu::kLeftTopDown2}, {"topline3", menu::kTopLine3},
    {"leftbottomup", menu::kLeftBottomUp}, {"bottomline", menu::kBottomLine}, {"textleft", menu::kTextLeft},
    {"texttop", menu::kTextTop},       {"textright", menu::kTextRight},   {"textbottom", menu::kTextBottom},
    {"mapaleft", menu::kMapLeft},      {"mapa", menu::kMapGrid},          {"maparight", menu::kMapRight},
}};

// Each button has a resting picture under its name and a highlighted one with "2" appended. Both
// are checked for size, and the lit one for brightness.
constexpr std::array<Placed, 13> kButtons = {{
    {"add", menu::kAddButton},         {"target", menu::kTargetButton},   {"remove", menu::kRemoveButton},
    {"autotarget", menu::kAutoTargetButton}, {"reset", menu::kResetButton}, {"start", menu::kStartButton},
    {"exit", menu::kExitButton},       {"effects", menu::kEffectsButton}, {"sounds", menu::kSoundsButton},
    {"prev", menu::kPrevButton},       {"next", menu::kNextButton},       {"savebattle", menu::kSaveBattleButton},
    {"stats", menu::kStatsButton},
}};

// The four pieces around the login button, composed to check that the button area is filled.
constexpr std::array<Placed, 4> kLoginPieces = {{
    {"loginleft", menu::kLoginLeft}, {"logintop", menu::kLoginTop},
    {"loginright", menu::kLoginRight}, {"loginbottom", menu::kLoginBottom},
}};

class MenuArt : public ::testing::Test {
 protected:
  // Every load shares files_ and the decoded_ cache.
  Bitmap picture(const std::string& gamePath) const { return loadGamePicture(files_, decoded_, gamePath); }
  // For example, "add2" loads data\menu\orvis\add2.bmp.
  Bitmap menuPicture(const std::string& name) const { return picture("data\\menu\\orvis\\" + name + ".bmp"); }

  // The pieces drawn at their places over black, black being see-through.
  template <std::size_t N>
  Bitmap composed(const std::array<Placed, N>& pieces) const {
    Bitmap screen(menu::kScreenWidth, menu::kScreenHeight);
    for (const auto& piece : pieces) {
      // Pieces are laid in array order. A later piece overwrites an earlier one wherever both have
      // non-black pixels, while black pixels leave what lies beneath.
      const Bitmap image = menuPicture(piece.name);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.at(x, y) != 0) screen.at(piece.place.x + x, piece.place.y + y) = image.at(x, y);
    }
    return screen;
  }

 private:
  // Rooted at the executable's directory, so the test reads the game data found beside the binary.
  DataTree files_{executableDirectory()};
  // Mutable so the const loaders can still fill the cache.
  mutable OnceCache<Bitmap> decoded_;
};

// Returns the largest channel value of any pixel in the area. A result of 0 means the area holds
// only black.
int brightest(const Bitmap& image, const menu::Place& area) {
  int most = 0;
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x) {
      const Rgb565 p = image.at(x, y);
      most = std::max({most, red565(p), green565(p), blue565(p)});
    }
  return most;
}

// Sums all three channels of every pixel into a long. Used both to compare brightness and as a
// cheap signature of an emblem.
long totalLight(const Bitmap& image) {
  long sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Rgb565 p = image.at(x, y);
      sum += red565(p) + green565(p) + blue565(p);
    }
  return sum;
}

// Pixels of one pattern of a sheet whose patterns are stacked vertically.
std::vector<Rgb565> pattern(const Bitmap& sheet, int index, int height) {
  std::vector<Rgb565> pixels;
  for (int y = index * height; y < (index + 1) * height; ++y)
    for (int x = 0; x < sheet.width(); ++x) pixels.push_back(sheet.at(x, y));
  return pixels;
}

// Every frame, login and button picture, resting and lit, must match the width and height of its
// place. The bar and the two strip arrows must match their sizes too.
TEST_F(MenuArt, PicturesHaveTheSizesOfTheirPlaces) {
  const auto expectSize = [&](const std::string& name, menu::Size size) {
    const Bitmap image = menuPicture(name);
    EXPECT_EQ(image.width(), size.width) << name;
    EXPECT_EQ(image.height(), size.height) << name;
  };
  for (const auto& [name, place] : kFramePieces) expectSize(name, place.size());
  for (const auto& [name, place] : kLoginPieces) expectSize(name, place.size());
  for (const auto& [name, place] : kButtons) {
    expectSize(name, place.size());
    expectSize(std::string(name) + "2", place.size());
  }
  expectSize("bar", menu::kColumnBar.size());
  expectSize("s1", menu::kStripArrow);
  expectSize("s2", menu::kStripArrow);
}

TEST_F(MenuArt, FrameLeavesWhatTheGameDrawsClear) {
  const Bitmap screen = composed(kFramePieces);
  // The strip is as wide as the most previews plus an arrow on each side, and is centred. Its x is
  // therefore half of the screen width minus that total.
  const int stripWidth = menu::kStripMaxPreviews * menu::kStripPreview.width + 2 * menu::kStripArrow.width;
  const struct {
    const char* what;
    menu::Place area;
  } kClear[] = {
      {"faction tabs", menu::kFactionTabs},
      {"ship strip", {(menu::kScreenWidth - stripWidth) / 2, menu::kStripPreviewY, stripWidth,
                      menu::kStripPreview.height}},
      {"info text", {menu::kInfoText.x, menu::kInfoText.y, 350, 15 * 18}},
      {"fleet ratings", {menu::kFleetRating[0].x, menu::kFleetRating[0].y, 340, 14}},
      {"prestige", {menu::kPrestigeText.x, menu::kPrestigeText.y, 150, 15}},
      {"rank insignia and title", {menu::kRankInsignia.x, menu::kRankInsignia.y, 400, menu::kUpperRankHeight}},
  };
  // A brightest value of 0 means the frame paints nothing where the game later draws.
  for (const auto& [what, area] : kClear) EXPECT_EQ(brightest(screen, area), 0) << what;
  // The grid must show, so it is above 0, yet stay under 100 so the fleet previews drawn over it
  // stand out.
  EXPECT_LT(brightest(screen, menu::kMapInterior), 100) << "the map grid stays faint under the fleet previews";
  EXPECT_GT(brightest(screen, menu::kMapInterior), 0) << "the map has its grid";
}

TEST_F(MenuArt, LoginButtonFillsItsClickArea) {
  const Bitmap screen = composed(kLoginPieces);
  const menu::Place& button = menu::kLoginButton;
  int painted = 0;
  for (int y = menu::kLoginBottom.y; y < button.bottom(); ++y)
    for (int x = button.x; x < button.right(); ++x) painted += screen.at(x, y) != 0;
  // More than nine tenths of the span from the top of kLoginBottom to the button's bottom must be
  // painted. For example, 20 rows by 100 columns needs over 1800 non-black pixels.
  EXPECT_GT(painted, (button.bottom() - menu::kLoginBottom.y) * button.width * 9 / 10);
  EXPECT_EQ(brightest(screen, menu::kUserNameField), 0);
  EXPECT_EQ(brightest(screen, menu::kLoginStatus), 0);
}

TEST_F(MenuArt, HighlightedButtonsAreBrighter) {
  for (const auto& button : kButtons) {
    const long resting = totalLight(menuPicture(button.name));
    const long lit = totalLight(menuPicture(std::string(button.name) + "2"));
    // The lit picture needs over a quarter more total light. A resting total of 4000, for example,
    // requires more than 5000.
    EXPECT_GT(lit, resting * 5 / 4) << button.name;
  }
}

// Each insignia sheet stacks its patterns vertically, so its height must be the pattern height
// times the count. Every pattern must contain some light and differ from each earlier one. Emblems
// must be square with a black bottom-left corner, and no two may share a total light.
TEST_F(MenuArt, EveryRankAndFactionHasItsOwnPicture) {
  const struct {
    const assets::PanelFile& file;
    int count;
  } kSheets[] = {{menu::kLowerRankFile, menu::kLowerRankCount}, {menu::kUpperRankFile, menu::kUpperRankCount}};
  for (const auto& [file, count] : kSheets) {
    SCOPED_TRACE(file.path);
    const Bitmap sheet = picture(file.path + std::string(".bmp"));
    ASSERT_EQ(sheet.width(), menu::kInsigniaWidth);
    ASSERT_EQ(sheet.height(), file.patternHeight * count);
    std::vector<std::vector<Rgb565>> patterns;
    for (int i = 0; i < count; ++i) patterns.push_back(pattern(sheet, i, file.patternHeight));
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(std::any_of(patterns[i].begin(), patterns[i].end(), [](Rgb565 p) { return p != 0; })) << i;
      for (int j = 0; j < i; ++j) EXPECT_NE(patterns[i], patterns[j]) << j << " and " << i;
    }
  }
  std::vector<Bitmap> emblems;
  for (int i = 1; i <= assets::kEmblemCount; ++i) {
    SCOPED_TRACE(i);
    emblems.push_back(picture("data\\menu\\znak" + std::to_string(i) + ".bmp"));
    const Bitmap& emblem = emblems.back();
    ASSERT_EQ(emblem.width(), menu::kEmblemSize);
    ASSERT_EQ(emblem.height(), menu::kEmblemSize);
    EXPECT_EQ(emblem.at(0, menu::kEmblemSize - 1), 0) << "corners are see-through";
    EXPECT_GT(totalLight(emblem), 0);
    for (std::size_t j = 0; j + 1 < emblems.size(); ++j) EXPECT_NE(totalLight(emblems[j]), totalLight(emblem));
  }
}

}  // namespace
}  // namespace vx
