#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "hud/hud_colours.h"
#include "hud/mount_marks.h"
#include "hud/mount_readiness.h"
#include "hud/panel_layout.h"
#include "platform/image_list.h"
#include "platform/picture_file.h"
#include "state/named_classes.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

using hud::MountKind;

TEST(MountReadiness, ColourStepsByKindStateAndAim) {
  struct Case {
    MountKind kind;
    double readiness;
    byte state;
    bool bears;
    TColor colour;
    int width;
  };
  const Case cases[] = {
      {MountKind::Beam, 30, kIntact, true, hud::kGrey, 1},
      {MountKind::Beam, 30.5, kIntact, true, hud::kRed, 1},
      {MountKind::Beam, 60, kDamaged, false, hud::kRed, 1},
      {MountKind::Beam, 60.5, kIntact, false, hud::kYellow, 2},
      {MountKind::Beam, 95, kIntact, true, hud::kYellow, 2},
      {MountKind::Beam, 95.5, kIntact, false, hud::kGreen, 1},
      {MountKind::Beam, 100, kIntact, true, hud::kBrightGreen, 1},
      {MountKind::Launcher, 99, kIntact, true, hud::kYellow, 2},
      {MountKind::Launcher, 99.5, kIntact, false, hud::kGreen, 1},
      {MountKind::Launcher, 100, kDamaged, true, hud::kBrightGreen, 1},
      {MountKind::Launcher, 100, kInoperative, true, hud::kRed, 1},
      {MountKind::Beam, 100, kDestroyed, true, hud::kBlack, 1},
      {MountKind::Launcher, 10, kDestroyed, false, hud::kBlack, 1},
  };
  for (const Case& c : cases) {
    const CanvasPen pen = hud::readinessPen(c.kind, c.readiness, c.state, c.bears);
    EXPECT_EQ(pen.color, c.colour) << "readiness " << c.readiness << ", state " << int(c.state);
    EXPECT_EQ(pen.width, c.width) << "readiness " << c.readiness;
  }
}

// Every class's wireframe with all its marks, the way the panel draws them.
// With VX_MOUNT_SHEET=file.png the sheet is written out for a look.
TEST(MountMarks, EveryBeamMarkSitsOnItsWireframe) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  const MountTables tables = MountTables::load(form.files);
  const auto classes = tables.listedClasses();
  ASSERT_GT(classes.size(), 60u);
  constexpr int kColumns = 8, kCellW = panel::kWireframeWidth + 8, kCellH = panel::kWireframeHeight + 8;
  const int rows = (int(classes.size()) + kColumns - 1) / kColumns;
  form.Draw.setMode(kColumns * kCellW, rows * kCellH);
  form.Draw.fill(colors::black);
  Canvas& canvas = form.Draw.canvas();
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const int left = int(i) % kColumns * kCellW, top = int(i) / kColumns * kCellH;
    canvas.release();
    PictureItem wireframe;
    wireframe.picture = loadPicture(form.files.find(classes[i].wireframe + ".bmp").value());
    wireframe.draw(form.Draw.surface(), left, top, 0);
    // Socket pixels under each beam mark's middle, before the marks cover them.
    const hud::ClassMarks marks{tables, classes[i].className, classes[i].wireframe,
                                {left - panel::kWireframeX, top - panel::kWireframeY}};
    for (int e = 1; e <= kBeamEmitters; ++e) {
      const BeamMark* mark = tables.beam(classes[i].className, classes[i].wireframe, e);
      if (!mark) continue;
      const int x = marks.origin.x + (mark->x1 + mark->x2) / 2, y = marks.origin.y + (mark->y1 + mark->y2) / 2;
      bool onHull = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) onHull |= canvas.pixel(x + dx, y + dy) != colors::black;
      EXPECT_TRUE(onHull) << classes[i].className << " emitter " << e << " is off its wireframe";
    }
    canvas.pen = {hud::kBrightGreen, 1};
    canvas.brush = {hud::kBrightGreen, BrushStyle::Solid};
    for (int e = 1; e <= kBeamEmitters; ++e) hud::drawBeamEmitterMark(canvas, marks, e);
    canvas.pen.color = canvas.brush.color = hud::kYellow;
    for (int g = 1; g <= 4; ++g)
      for (int j = 1; j <= kLaunchersPerGroup; ++j)
        for (int k = 1; k <= kSlotsPerMount; ++k) hud::drawTorpedoTubeMark(canvas, marks, g, j, k);
    canvas.pen.color = canvas.brush.color = hud::kRed;
    for (int g = 1; g <= 4; ++g)
      for (int c = 1; c <= kCannonsPerGroup; ++c)
        for (int k = 1; k <= kSlotsPerMount; ++k) hud::drawPulseCannonMark(canvas, marks, g, c, k);
    canvas.font.color = hud::kWhite;
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(left + 2, top + 1, classes[i].className);
  }
  canvas.release();
  if (const char* sheet = std::getenv("VX_MOUNT_SHEET")) writePng(form.Draw.surface(), sheet);
}

TEST(MountMarks, TheTacticalCubeSharesTheCubesMarks) {
  testing::HeadlessGame game;
  const MountTables tables = MountTables::load(game.form.files);
  for (int e = 1; e <= kBeamEmitters; ++e) {
    const BeamMark* cube = tables.beam(special::kCube, "", e);
    const BeamMark* tactical = tables.beam(special::kTacticalCube, "", e);
    ASSERT_EQ(cube == nullptr, tactical == nullptr) << "emitter " << e;
    if (!cube) continue;
    EXPECT_EQ(std::tie(cube->x1, cube->y1, cube->x2, cube->y2),
              std::tie(tactical->x1, tactical->y1, tactical->x2, tactical->y2))
        << "emitter " << e;
  }
}

}  // namespace
}  // namespace vx
