/*
 * Tests target brackets. bracketPieces is checked on its own for the size step chosen by radius
 * and the pixel place of each of its eight pieces. zamerovaciukazatel is then drawn on a headless
 * battle, with lit pixels counted around the target. It brackets a target by opacity, sensor
 * contact and the Falchion class, brackets allies even when cloaked, drops destroyed ships, and
 * numbers visible ships other than ship 1 in the fleet list.
 */
#include <gtest/gtest.h>

#include "hud/bracket_layout.h"
#include "hud/targeting_indicator.h"
#include "state/named_classes.h"
#include "support/battle_fixture.h"
#include "support/pixels.h"

namespace vx {
namespace {

TEST(BracketLayout, TheRadiusChoosesTheSizeAtItsEdges) {
  struct Case {
    int radius;
    int enemyCorner, alliedCorner, tick;
  };
  // Size steps at radius 60 and 30. Above 60 the enemy corners start at item 12; from 60 down to
  // 31 they start at 16; at 30 they start at 20. Allied items are always 12 higher, and the tick
  // item is 8, 9 or 10.
  for (const Case c : {Case{61, 12, 24, 8}, Case{60, 16, 28, 9}, Case{31, 16, 28, 9}, Case{30, 20, 32, 10}}) {
    const auto enemy = hud::bracketPieces(100, 100, c.radius, hud::BracketSet::Enemy);
    const auto allied = hud::bracketPieces(100, 100, c.radius, hud::BracketSet::Allied);
    EXPECT_EQ(enemy[0].item, c.enemyCorner) << "radius " << c.radius;
    // The corner pieces take consecutive items from the first corner, and piece 7 carries the tick
    // item.
    EXPECT_EQ(enemy[3].item, c.enemyCorner + 3) << "radius " << c.radius;
    EXPECT_EQ(allied[1].item, c.alliedCorner + 1) << "radius " << c.radius;
    EXPECT_EQ(enemy[7].item, c.tick) << "radius " << c.radius;
  }
}

TEST(BracketLayout, PiecesSitOnTheRoundedEdgesOfTheCircle) {
  // x + r = 160.4 -> 160, x - r = 40.4 -> 40, y - r = 140.6 -> 141, y + r = 260.6 -> 261.
  const auto p = hud::bracketPieces(100.4, 200.6, 60, hud::BracketSet::Enemy);
  // Pieces 0 to 3 are corners and 4 to 7 are ticks on the sides. For example, piece 0 sits at x
  // 160 - 10 = 150 and y 141 - 2 = 139, and piece 4 at x 160 and y 261 - 7 = 254.
  const int expected[8][2] = {{150, 139}, {34, 139}, {34, 259}, {150, 259},
                              {160, 254}, {160, 146}, {34, 254}, {34, 146}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(p[std::size_t(i)].x, expected[i][0]) << "piece " << i;
    EXPECT_EQ(p[std::size_t(i)].y, expected[i][1]) << "piece " << i;
  }
}

// Ship 1 aims at ship 2 (or ship 2 as an ally), which sits still at (300, 300).
struct Bracketing : testing::HeadlessBattle {
  // Ship 3 is placed at (300, 300) with radius 40, so its brackets fall in the 240 to 360 box
  // bracketPixels counts.
  Bracketing() : HeadlessBattle({3, 5}, {42}) {
    form.Ships[1].target = 3;
    Tlod& target = form.Ships[3];
    target.x = target.y = 300;
    target.radius = 40;
  }
  int bracketPixels() {
    form.Draw.fill(colors::black);
    zamerovaciukazatel(form);
    return testing::litPixels(form, {240, 240, 360, 360});
  }
};

TEST(TargetingIndicator, BracketsFollowWhatTheSensorsCanSee) {
  struct Case {
    const char* what;
    int opacity;
    byte sensorVisible;
    bool falchion;
    bool bracketed;
  };
  // Brackets show for an opaque ship and for a cloaked ship the sensors hold, but not for a
  // cloaked Falchion the sensors hold. A Falchion at opacity 51 is bracketed even unseen.
  const Case cases[] = {
      {"in plain sight", 255, 1, false, true},
      {"cloaked, unseen", 50, 0, false, false},
      {"cloaked, held by the sensors", 20, 1, false, true},
      {"a cloaked Falchion held by the sensors", 20, 1, true, false},
      {"a Falchion half out of its cloak", 51, 0, true, true},
  };
  for (const Case& c : cases) {
    // A fresh battle per case, so no earlier case's settings carry over.
    Bracketing battle;
    Tlod& target = battle.form.Ships[3];
    target.opacity = byte(c.opacity);
    target.sensorVisible = c.sensorVisible;
    if (c.falchion) target.className = std::string(special::kFalchion);
    EXPECT_EQ(battle.bracketPixels() > 0, c.bracketed) << c.what;
  }
}

TEST(TargetingIndicator, AlliesAreBracketedEvenCloakedButNotOnceDestroyed) {
  Bracketing battle;
  TForm1& form = battle.form;
  form.Ships[1].target = 2;
  Tlod& ally = form.Ships[2];
  ally.x = ally.y = 300;
  ally.radius = 40;
  ally.opacity = 0;
  ally.sensorVisible = 0;
  EXPECT_GT(battle.bracketPixels(), 0);
  // Hull 0 marks the ally destroyed, and its brackets go even though allies are otherwise always
  // bracketed.
  ally.hull = 0;
  EXPECT_EQ(battle.bracketPixels(), 0);
}

TEST(TargetingIndicator, TheFleetListNumbersEveryVisibleShipButShipOne) {
  Bracketing battle;
  TForm1& form = battle.form;
  form.FleetListShown = 1;
  form.ZoomLevel = 1;
  // Indexed by ship number; xs[0] is unused.
  const int xs[4] = {0, 100, 400, 700};
  for (int n = 1; n <= 3; ++n) {
    form.Ships[n].x = xs[n];
    form.Ships[n].y = 100;
    form.Ships[n].radius = 20;
  }
  form.Ships[3].hull = 0;  // a destroyed target keeps no brackets and no number
  form.Ships[3].opacity = 255;
  form.Draw.fill(colors::black);
  zamerovaciukazatel(form);
  // Each number is looked for 30 to 50 pixels right of its ship's x and in rows 122 to 145, below
  // a ship at y 100 with radius 20.
  auto numberAt = [&](int n) { return testing::litPixels(form, {xs[n] + 30, 122, xs[n] + 50, 145}); };
  EXPECT_EQ(numberAt(1), 0) << "ship 1";
  EXPECT_GT(numberAt(2), 0) << "an ally";
  EXPECT_EQ(numberAt(3), 0) << "a destroyed ship";
  // The only lit pixels are the ally's number, so destroyed ship 3, though it is the target, gets
  // no brackets either.
  EXPECT_EQ(testing::litPixels(form, {0, 0, 1024, 768}) , numberAt(2)) << "nothing else is drawn";
}

}  // namespace
}  // namespace vx
