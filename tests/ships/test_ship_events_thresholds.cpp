/*
 * Checks the hull and armour damage reports that shipEvents makes for the player's ship and its
 * target. Percentages are the stored value over 10, because the fixture's full value is 1000. Each
 * report fires once in its band, rearms only after the value rises above a reset level, and waits
 * while its own text is still shown. Reports about our own ship also play the "Notavailable" sound
 * when sound is on.
 */
#include "ships/test_ship_events_fixture.h"

namespace vx {
namespace {

constexpr std::string_view kOurHullDamaged = "Hull damaged, reinforcing structural integrity fields";

TEST_F(ShipEventsTest, DamageReportsByBand) {
  struct Case {
    bool ours;
    bool armour;  // else hull
    double percent;
    std::string_view report;
  };
  // On a fresh battle only these levels report: 60 % armour and 90 % or 40 % hull give nothing,
  // and a hull at exactly 0 is not reported as destroyed.
  const Case cases[] = {
      {false, true, 50, "Their armour at 50%"},
      {false, true, 60, ""},
      {false, false, 80, "Their hull is damaged"},
      {false, false, 90, ""},
      {false, false, 50, "Their hull is taking severe damage"},
      {false, false, 40, ""},
      {false, false, 20, "They have hull breaches on multiple decks"},
      {false, false, -5, "Target destroyed"},
      {false, false, 0, ""},  // broken up exactly to nothing by a core breach
      {true, true, 50, "Our armour at 50%"},
      {true, false, 80, kOurHullDamaged},
      {true, false, 50, "Hull is taking severe damage, casualties reported, recommending retreat!"},
      {true, false, 20, "Hull breaches on multiple decks, recommending immediate evacuation!!"},
  };
  form.SoundOn = 1;
  for (const Case& c : cases) {
    resetBattle();
    Tlod& ship = c.ours ? own() : target();
    (c.armour ? ship.armour : ship.hull) = c.percent * 10;
    const int alarms = timesPlayed("Notavailable");
    tick();
    SCOPED_TRACE(::testing::Message()
                 << (c.ours ? "own " : "target ") << (c.armour ? "armour " : "hull ") << c.percent << "%");
    EXPECT_EQ(form.ReportLines[1], c.report);
    // Only a report about our own ship adds one alarm.
    EXPECT_EQ(timesPlayed("Notavailable") - alarms, c.ours && !c.report.empty() ? 1 : 0);
  }
}

TEST_F(ShipEventsTest, DamageReportRearmsOnlyAboveItsResetLevel) {
  own().hull = 800;
  tick();
  EXPECT_EQ(form.ReportLines[1], kOurHullDamaged);
  tick(300);  // aged out, still damaged: not said again
  EXPECT_EQ(form.ReportLines[1], "");
  // Rising to exactly 90 % does not rearm the report, so falling back to 85 % says nothing.
  for (const double percent : {90.0, 85.0}) {
    own().hull = percent * 10;
    tick();
  }
  EXPECT_EQ(form.ReportLines[1], "");
  // 90.5 % is above the reset level, so falling to 85 % reports again.
  for (const double percent : {90.5, 85.0}) {
    own().hull = percent * 10;
    tick();
  }
  EXPECT_EQ(form.ReportLines[1], kOurHullDamaged);
}

TEST_F(ShipEventsTest, DamageReportWaitsWhileItsTextIsShown) {
  own().hull = 800;
  form.ReportLines[2] = kOurHullDamaged;
  // The same text stands in entry 2 with 10 ticks left, and the new report is held until that line
  // has gone.
  form.ReportTimers[2] = 10;
  tick(10);
  EXPECT_EQ(form.ReportLines[1], "");
  tick();
  EXPECT_EQ(form.ReportLines[1], kOurHullDamaged);
}

}  // namespace
}  // namespace vx
