/*
 * Tests the status panel's mount marks. readinessPen's colour and width are checked by mount kind,
 * readiness, state and aim. Damaged mount tables must be refused with the right line. Each listed
 * class's beam marks must lie on its wireframe bitmap, and the tactical cube must share the cube's
 * marks. One optional test draws every class's marks through drawMountMarks into a picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "assets/ship_catalogue.h"
#include "hud/hud_colours.h"
#include "hud/mount_marks.h"
#include "hud/mount_readiness.h"
#include "hud/panel_layout.h"
#include "hud/panel_sections.h"
#include "platform/data_error.h"
#include "platform/image_list.h"
#include "platform/picture_file.h"
#include "ships/ship_definition.h"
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
  // The steps these rows pin down: a beam is grey at 30 and red at 30.5, red at 60 and yellow
  // (width 2) at 60.5, yellow at 95 and green at 95.5, and bright green at 100. A launcher is
  // still yellow at 99 and green at 99.5. A full launcher stays bright green when damaged but is
  // red when inoperative, and a destroyed mount is black at any readiness.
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
    // bears flips between rows of the same colour, for example yellow at 60.5 unaimed and at 95
    // aimed, so these cases pin the colour on kind, readiness and state.
    const CanvasPen pen = hud::readinessPen(c.kind, c.readiness, c.state, c.bears);
    EXPECT_EQ(pen.color, c.colour) << "readiness " << c.readiness << ", state " << int(c.state);
    EXPECT_EQ(pen.width, c.width) << "readiness " << c.readiness;
  }
}

// Every beam mark's middle lies on a line of its wireframe picture.
TEST(MountTables, DamagedTablesAreRefusedWithTheirLine) {
  const std::string header = "class Lancet class FF-PT\r\nwireframe \\data\\game\\concord\\Lancetw\r\n";
  const struct {
    std::string text;
    int line;
    const char* problem;
  } cases[] = {
      {"", 1, "expected a 'class' line, found none"},  // the panel would show no marks
      {"\r\n\r\n", 3, "expected a 'class' line, found none"},
      {"\r", 2, "expected a 'class' line, found none"},
      {"\r\r\r", 1, "expected a 'class' line first"},  // old Mac line ends: one line of CRs
      {header + "beam 1 line 258 4294967409 263 113\r\n", 3, "y1 must be from 0 to 768, found 4294967409"},
      {header + "beam 21 line 258 113 263 113\r\n", 3, "beam emitter must be from 1 to 20, found 21"},
      {header + "tube 1 1 335x 91 x\r\n", 3, "expected x (an integer), found '335x'"},
      {header + "pulse 1 13 307 91 x\r\n", 3, "cannon must be from 1 to 12, found 13"},
      {header + "tube 1 1 335\r\n", 3, "expected y (an integer), found ''"},
      {"beam 1 line 1 2 3 4\r\n", 1, "expected a 'class' line first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    try {
      // parse reads the text directly; the other tests use load, which goes through the data tree.
      MountTables::parse(TextReader("mounts.txt", c.text));
      // Reached only when parse returned without a DataError, meaning the damaged text was
      // accepted.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
      EXPECT_EQ(error.line(), c.line) << error.what();
      // The problem is matched as a substring, so the message may say more than the expected
      // words.
      EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.what();
    }
  }
  // The same header with a well-formed tube line parses to one class, so each refusal above comes
  // from its broken line alone.
  EXPECT_EQ(MountTables::parse(TextReader("mounts.txt", header + "tube 1 1 335 91 x\r\n")).classCount(), 1);
}

TEST(MountMarks, EveryBeamMarkSitsOnItsWireframe) {
  testing::HeadlessGame game;
  TForm1& form = game.form;
  const MountTables tables = MountTables::load(form.files);
  const auto classes = tables.listedClasses();
  // Over 60 classes keeps the loop from passing vacuously on a nearly empty table.
  ASSERT_GT(classes.size(), 60u);
  for (const auto& listed : classes) {
    const Bitmap picture = loadPicture(form.files.find(listed.wireframe + ".bmp").value());
    const ClassMountMarks* marks = tables.marksOf(listed.className, listed.wireframe);
    ASSERT_TRUE(marks) << listed.className;
    for (int e = 1; e <= kBeamEmitters; ++e) {
      const BeamMark* mark = marks->beam(e);
      // Emitters a class does not have return no mark and are skipped.
      if (!mark) continue;
      // Marks are in panel coordinates, so the wireframe offset is subtracted from the midpoint.
      // For a mark from (258, 113) to (263, 113), integer halving gives a midpoint of (260, 113)
      // before the shift.
      const int x = (mark->x1 + mark->x2) / 2 - panel::kWireframeX, y = (mark->y1 + mark->y2) / 2 - panel::kWireframeY;
      bool onHull = false;
      // The 5 by 5 neighbourhood absorbs rounding of the midpoint, and clamping keeps probes at
      // the picture's edges inside it.
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int px = std::clamp(x + dx, 0, picture.width() - 1), py = std::clamp(y + dy, 0, picture.height() - 1);
          // Any non-zero pixel counts as hull, so the wireframe's background must be 0.
          onHull |= picture.row(py)[px] != 0;
        }
      EXPECT_TRUE(onHull) << listed.className << " emitter " << e << " is off its wireframe";
    }
  }
}

// Every class of the catalogue on its wireframe with every mount marked
// ready, drawn by the status panel itself. VX_MOUNT_SHEET=file.png writes
// the sheet out for a look.
TEST(MountMarks, ContactSheetOfEveryClass) {
  const char* sheet = std::getenv("VX_MOUNT_SHEET");
  if (!sheet) GTEST_SKIP() << "set VX_MOUNT_SHEET to draw the sheet";
  testing::HeadlessGame game;
  TForm1& form = game.form;
  form.PanelMounts = MountTables::load(form.files);
  // Cells are 6 pixels larger than a wireframe to leave a gap. Rows round up, so with 9 columns a
  // catalogue of 64 would need (64 + 8) / 9 = 8 rows.
  constexpr int kColumns = 9, kCellW = panel::kWireframeWidth + 6, kCellH = panel::kWireframeHeight + 6;
  form.Draw.setMode(kColumns * kCellW, (kCatalogueSize + kColumns - 1) / kColumns * kCellH);
  form.Draw.fill(colors::black);
  form.HudMode = 1;
  for (int index = 0; index < kCatalogueSize; ++index) {
    const int left = index % kColumns * kCellW, top = index / kColumns * kCellH;
    PictureItem wireframe;
    wireframe.picture = loadPicture(form.files.find(wireframePath(index) + ".bmp").value());
    // Released before the picture is blitted straight onto the surface, so canvas drawing and
    // direct pixels take turns.
    form.Draw.canvas().release();
    wireframe.draw(form.Draw.surface(), left, top, 0);
    Tlod& ship = form.Ships[1];
    // Reset to a blank ship so nothing from the previous class's definition remains.
    ship = Tlod();
    readShipDefinition(ship, form.files, definitionName(index), 1, 0);
    ship.hull = 1;
    // Full beams and every tube and cannon slot ready, so each mount is drawn as ready.
    for (int i = 1; i <= kBeamEmitters; ++i) ship.beamCharge[i] = ship.beamMaxCharge[i];
    for (TorpedoGroup& group : ship.torpedoGroups)
      for (auto& tube : group.slots)
        for (TorpedoSlot& slot : tube) slot.ready = 1;
    for (PulseGroup& group : ship.pulseGroups)
      for (auto& cannon : group.slots)
        for (PulseSlot& slot : cannon) slot.ready = 1;
    // Ship 1 gets this class, and the panel origin is moved back by the wireframe offset, so
    // drawMountMarks lands over the picture drawn at (left, top).
    form.SideOneClass[1] = index;
    form.PanelLeft = left - panel::kWireframeX;
    form.PanelTop = top - panel::kWireframeY;
    hud::drawMountMarks(form);
    Canvas& canvas = form.Draw.canvas();
    canvas.font.color = hud::kWhite;
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(left + 2, top + 1, std::to_string(index) + " " + ship.className);
  }
  // Released so the labels' text reaches the surface before it is written out.
  form.Draw.canvas().release();
  writePng(form.Draw.surface(), sheet);
}

TEST(MountMarks, TheTacticalCubeSharesTheCubesMarks) {
  testing::HeadlessGame game;
  const MountTables tables = MountTables::load(game.form.files);
  // Special classes are looked up with an empty wireframe path.
  const ClassMountMarks* cubeMarks = tables.marksOf(special::kCube, "");
  const ClassMountMarks* tacticalMarks = tables.marksOf(special::kTacticalCube, "");
  ASSERT_TRUE(cubeMarks && tacticalMarks);
  for (int e = 1; e <= kBeamEmitters; ++e) {
    const BeamMark* cube = cubeMarks->beam(e);
    const BeamMark* tactical = tacticalMarks->beam(e);
    // Both must have or both lack each emitter before their coordinates are compared.
    ASSERT_EQ(cube == nullptr, tactical == nullptr) << "emitter " << e;
    if (!cube) continue;
    EXPECT_EQ(std::tie(cube->x1, cube->y1, cube->x2, cube->y2),
              std::tie(tactical->x1, tactical->y1, tactical->x2, tactical->y2))
        << "emitter " << e;
  }
}

}  // namespace
}  // namespace vx
