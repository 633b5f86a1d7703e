/*
 * Checks the picture loaders against a headless game form: item counts per image list,
 * transparent-black keys, pattern grids and sizes at fixed indices. Map objects are tried over
 * random seeds for count, kinds, spacing and zoom sizes, and a missing file must raise a DataError
 * without half-adding an item. Each test builds its own HeadlessGame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/asset_tables.h"
#include "assets/assets.h"
#include "assets/picture_loading.h"
#include "platform/data_error.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

TEST(Assets, PermanentPicturesHaveTheirIndexLayoutAndGrids) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  loadPermanentPictures(form);

  // Items are indexed in step with kParticleFiles, so item i is compared with file i.
  ASSERT_EQ(form.ImageListParticles.count(), 49);
  for (int i = 0; i < 49; ++i) {
    const auto& file = assets::kParticleFiles[std::size_t(i)];
    const PictureItem& item = form.ImageListParticles[i];
    SCOPED_TRACE(file.name);
    EXPECT_TRUE(item.transparent);
    EXPECT_EQ(item.transparentColor, colors::black);
    EXPECT_EQ(item.patternWidth, file.patternWidth);
    EXPECT_EQ(item.patternHeight, file.patternHeight);
    if (file.patternWidth) {  // animated: one row of cells, the last one drawn is 16
      EXPECT_EQ(item.picture.height(), file.patternHeight);
      EXPECT_EQ(item.patternCount(), assets::kEffectFrames);
    }
  }

  ASSERT_EQ(form.ImageListPanel.count(), 44);
  // Items 38 to 41 are opaque; the first three together span 1024 pixels across, and 41 is 336
  // wide.
  for (int i = 38; i <= 41; ++i) EXPECT_FALSE(form.ImageListPanel[i].transparent) << i;
  // Item 42 is cut into 6 cells 26 tall, item 43 into 5 cells 35 tall.
  EXPECT_EQ(form.ImageListPanel[42].patternCount(), 6);
  EXPECT_EQ(form.ImageListPanel[42].cellHeight(), 26);
  EXPECT_EQ(form.ImageListPanel[43].patternCount(), 5);
  EXPECT_EQ(form.ImageListPanel[43].cellHeight(), 35);
  EXPECT_EQ(form.ImageListPanel[38].picture.width() + form.ImageListPanel[39].picture.width() +
                form.ImageListPanel[40].picture.width(),
            1024);
  EXPECT_EQ(form.ImageListPanel[41].picture.width(), 336);
  EXPECT_EQ(form.ImageListLogin.count(), 4);
}

TEST(Assets, MenuPicturesLoadOnEveryPreparation) {
  testing::HeadlessGame game;
  loadMenuPictures(game.form);
  EXPECT_EQ(game.form.ImageListZnaky.count(), 8);
  EXPECT_EQ(game.form.ImageListPomObr.count(), 44);
}

TEST(Assets, LoadingPicturesAndAnEmptyItemForOtherNumbers) {
  testing::HeadlessGame game;
  // Numbers 0 to 19 give 20 items; 0 to 18 are 650 by 360, while 19 only holds an empty picture so
  // the list index still matches n.
  for (int n = 0; n <= 19; ++n) nactiloading(game.form, n);
  ASSERT_EQ(game.form.ImageListLoading.count(), 20);
  for (int n = 0; n < 19; ++n) {
    EXPECT_EQ(game.form.ImageListLoading[n].picture.width(), 650) << n;
    EXPECT_EQ(game.form.ImageListLoading[n].picture.height(), 360) << n;
  }
  EXPECT_TRUE(game.form.ImageListLoading[19].picture.empty());
}

TEST(Assets, EveryMapObjectHasThreeZoomSizes) {
  testing::HeadlessGame game;
  for (const char* name : assets::kMapObjectNames) {
    const auto load = [&](const char* zoomSuffix) {
      return loadGamePicture(game.form.files, game.form.shared->pictureFiles,
                             std::string("data\\game\\mapobjects\\") + name + zoomSuffix + ".jpg");
    };
    const Bitmap full = load(""), half = load("2"), quarter = load("3");
    // Half and quarter widths may differ from integer division of the full width by one pixel of
    // rounding.
    EXPECT_NEAR(half.width(), full.width() / 2, 1) << name;
    EXPECT_NEAR(quarter.width(), full.width() / 4, 1) << name;
    EXPECT_EQ(full.at(0, 0), 0) << name << " corner must be transparent black";
  }
}

TEST(Assets, MapObjectsAreDistinctKindsFarApartAndLoadedInKindOrder) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  bool sawNone = false, sawFive = false;
  // Stops early once both 0 and 5 objects have been seen; the final check needs both within these
  // 40 seeds.
  for (std::uint32_t seed = 1; seed <= 40 && !(sawNone && sawFive); ++seed) {
    form.random.seed(seed);
    nactimlhoviny(form);
    const int count = form.MapObjectCount;
    sawNone |= count == 0;
    sawFive |= count == 5;
    // Three pictures per object, one for each zoom size.
    EXPECT_EQ(form.MapObjectImageCount, 3 * count);
    EXPECT_EQ(form.ImageListNebulae.count(), 3 * count);
    std::set<int> kinds;
    for (int n = 1; n <= count; ++n) {
      // MapObjectOrder is 1-based and must rise strictly; positions are indexed by the kind it
      // holds, and each pair is compared once.
      kinds.insert(form.MapObjectOrder[n]);
      if (n > 1) {
        EXPECT_LT(form.MapObjectOrder[n - 1], form.MapObjectOrder[n]);
      }
      for (int m = 1; m < n; ++m) {
        const int a = form.MapObjectOrder[n], b = form.MapObjectOrder[m];
        EXPECT_GE(std::hypot(form.MapObjectX[a] - form.MapObjectX[b], form.MapObjectY[a] - form.MapObjectY[b]),
                  2000);
      }
    }
    EXPECT_EQ(int(kinds.size()), count);
    // Clearing must empty the nebula list and the image count before the next seed loads.
    smazmlhoviny(form);
    EXPECT_EQ(form.ImageListNebulae.count(), 0);
    EXPECT_EQ(form.MapObjectImageCount, 0);
  }
  EXPECT_TRUE(sawNone && sawFive) << "both ends of 0..5 objects occur";
}

TEST(Assets, AMissingPictureNamesTheFile) {
  testing::HeadlessGame game;
  try {
    nactizesoub(game.form, "\\data\\menu\\orvis\\nosuchpicture", kPomObr);
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    // The request has a leading backslash and no extension; the error names the path with forward
    // slashes and .bmp appended.
    EXPECT_NE(std::string(error.what()).find("data/menu/orvis/nosuchpicture.bmp"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(game.form.ImageListPomObr.count(), 0) << "nothing half-added";
}

}  // namespace
}  // namespace vx
