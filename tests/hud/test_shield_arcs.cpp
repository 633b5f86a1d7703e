#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "hud/shield_arcs.h"
#include "state/named_classes.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

// Ship 2 at (500, 400), bow along +x, 40 units across; 1 % of each shield is 10.
class ShieldArcs : public ::testing::Test {
 protected:
  testing::HeadlessGame game;
  TForm1& form = game.form;

  ShieldArcs() {
    form.Draw.setMode(1024, 768);
    form.ShipCount = 2;
    Tlod& ship = form.Ships[2];
    ship = Tlod(0, 255, 500, 400);
    ship.radius = 40;
    ship.shieldPct.fill(10);
  }

  Tlod& ship() { return form.Ships[2]; }

  // The colour most of the drawn pixels have, or 0 when nothing was drawn.
  Rgb565 drawnColour() {
    form.Draw.fill(colors::black);
    shieldArcStep(form, 2);
    std::map<Rgb565, int> counts;
    for (int y = 340; y <= 460; ++y)
      for (int x = 440; x <= 560; ++x)
        if (const Rgb565 p = form.Draw.surface().at(x, y)) ++counts[p];
    Rgb565 most = 0;
    for (const auto& [colour, count] : counts)
      if (count > counts[most]) most = colour;
    return most;
  }
};

TEST_F(ShieldArcs, TheColourFollowsTheShareLeftWithTheBoundsInclusive) {
  struct Case {
    double shield;  // of 1000
    TColor colour;
  };
  const Case cases[] = {
      {1000, rgbColor(1, 197, 26)}, {901, rgbColor(1, 197, 26)},  {900, rgbColor(94, 197, 1)},
      {500, rgbColor(214, 146, 3)}, {101, rgbColor(255, 0, 0)},   {100, rgbColor(128, 128, 128)},
      {1, rgbColor(128, 128, 128)}, {0, colors::black},  // an empty shield draws no arc
  };
  for (const Case& c : cases) {
    ship().shield.fill(0);  // the step's regeneration tops the others up after drawing
    ship().shield[1] = c.shield;
    EXPECT_EQ(drawnColour(), toRgb565(c.colour)) << c.shield;
  }
}

TEST_F(ShieldArcs, CloakedShipsHideTheirArcsExceptAFalchionAboveOneHundred) {
  struct Case {
    int opacity;
    std::string_view className;
    int hudMode;
    bool shown;
  };
  const Case cases[] = {
      {255, "", 1, true},  {251, "", 2, true},  {250, "", 1, false},
      {101, special::kFalchion, 1, true},       {100, special::kFalchion, 1, false},
      {255, "", 3, false},  // the quietest display mode shows no arcs
  };
  for (const Case& c : cases) {
    ship().shield.fill(1000);
    ship().opacity = byte(c.opacity);
    ship().className = c.className;
    form.HudMode = byte(c.hudMode);
    EXPECT_EQ(drawnColour() != 0, c.shown) << c.opacity << " " << c.className << " mode " << c.hudMode;
  }
}

TEST_F(ShieldArcs, EachArcCoversItsOwnFacing) {
  struct Case {
    int shield;
    int x, y;  // a point on the ring that arc must cover, and only it
  };
  const Case cases[] = {{1, 540, 400}, {2, 500, 440}, {3, 500, 360}, {4, 460, 400}};
  for (const Case& c : cases) {
    ship().shield.fill(0);
    ship().shield[c.shield] = 1000;
    form.Draw.fill(colors::black);
    shieldArcStep(form, 2);
    int lit = 0;
    for (const Case& other : cases)
      for (int d = -2; d <= 2; ++d)
        for (int e = -2; e <= 2; ++e)
          if (form.Draw.surface().at(other.x + d, other.y + e)) {
            EXPECT_EQ(other.shield, c.shield) << "arc " << c.shield << " reaches facing " << other.shield;
            ++lit;
          }
    EXPECT_GT(lit, 0) << "arc " << c.shield;
  }
}

}  // namespace
}  // namespace vx
