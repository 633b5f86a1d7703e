// F12 saves the back surface as last drawn into the user folder, once per
// press, and in battle says so on the report lines.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frontend/battle_start.h"
#include "frontend/fleet_setup.h"
#include "shell/form_create.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Runs a headless game through its timer loop and checks what an F12 press leaves in the user
// folder's screenshots directory. The constructor runs FormCreate once. tick then advances the
// loop a given number of ticks past its current one, and pressF12 puts the key down and runs one
// tick, leaving it held. pictures lists the saved files and reported looks for an exact line among
// the form's report lines. The tests compare a saved picture with the draw surface pixel by pixel,
// count pictures across held and repeated presses, and block the folder to check that the failure
// is reported.
struct Screenshots : ::testing::Test {
  testing::HeadlessGame game;
  TForm1& form = game.form;

  Screenshots() { FormCreate(form); }

  void tick(int count = 1) { form.loop.run(form.loop.ticks() + count, nullptr); }

  void pressF12() {
    form.Input.setKey(Key::F12, true);
    tick();
  }

  std::vector<fs::path> pictures() const {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code overload ends the listing quietly when the directory is absent or is a file,
    // so a missing folder reads as no pictures rather than an exception.
    for (const auto& entry : fs::directory_iterator(game.userFolder.root / "screenshots", ec))
      files.push_back(entry.path());
    // Directory order is unspecified, so sorting gives the tests a stable index.
    std::ranges::sort(files);
    return files;
  }

  bool reported(const std::string& text) const {
    return std::ranges::count(form.ReportLines, text) > 0;
  }
};

// Every pixel of the PNG is the back surface's, widened from 16 bits.
void expectSamePixels(const fs::path& file, const Bitmap& surface) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
  ASSERT_EQ(cairo_image_surface_get_width(png), surface.width());
  ASSERT_EQ(cairo_image_surface_get_height(png), surface.height());
  const unsigned char* data = cairo_image_surface_get_data(png);
  int differing = 0;
  for (int y = 0; y < surface.height(); ++y) {
    // Cairo rows are stride bytes apart, which may be more than width times four, and each pixel
    // is one native-endian 32-bit word.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(png));
    for (int x = 0; x < surface.width(); ++x) {
      const Rgb565 p = surface.row(y)[x];
      const auto wanted = std::uint32_t(red565(p) << 16 | green565(p) << 8 | blue565(p));
      // The top byte is alpha and is masked off, leaving 0x00RRGGBB to compare with the packed
      // colour from the 16-bit surface.
      differing += (row[x] & 0xFFFFFF) != wanted;
    }
  }
  cairo_surface_destroy(png);
  EXPECT_EQ(differing, 0);
}

TEST_F(Screenshots, TheMenuSavesOnePicturePerPress) {
  tick(5);
  pressF12();
  ASSERT_EQ(pictures().size(), 1u);
  expectSamePixels(pictures()[0], form.Draw.surface());
  EXPECT_EQ(pictures()[0].extension(), ".png");

  // Holding the key through more ticks must not save again; only a new press does.
  tick(3);  // still held
  EXPECT_EQ(pictures().size(), 1u);
  form.Input.setKey(Key::F12, false);
  pressF12();
  EXPECT_EQ(pictures().size(), 2u) << "a second press within the same millisecond gets a name of its own";
  EXPECT_FALSE(reported("SCREENSHOT SAVED")) << "the menu has no report lines";
}

TEST_F(Screenshots, InBattleTheReportLinesSaySo) {
  setUpFleets(form, {3}, {42});
  assignTargetsAutomatically(form);
  startBattle(form);
  tick(20);
  pressF12();
  ASSERT_EQ(pictures().size(), 1u);
  expectSamePixels(pictures()[0], form.Draw.surface());
  EXPECT_TRUE(reported("SCREENSHOT SAVED"));
}

TEST_F(Screenshots, AFolderThatCannotBeWrittenIsReportedNotFatal) {
  setUpFleets(form, {3}, {42});
  assignTargetsAutomatically(form);
  startBattle(form);
  // A plain file at the screenshots path leaves nowhere for the pictures to go, so the save fails.
  std::ofstream(game.userFolder.root / "screenshots") << "a file where the folder belongs";
  tick(2);
  pressF12();
  EXPECT_TRUE(reported("SCREENSHOT NOT SAVED"));
}

}  // namespace
}  // namespace vx
