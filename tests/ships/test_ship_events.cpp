/*
 * Drives shipEvents, called once per tick, which inspects ship 1 and its target and posts battle
 * reports into form.ReportLines. Entry 1 is the newest shown line, and post pushes older lines up.
 * Each line ages out on its own timer after about 200 ticks, and a report is not posted again
 * while it stands. Only the last report chosen in a tick is shown, and the lines are drawn above
 * the panel at a left edge chosen by HudMode.
 */
#include <functional>

#include "ships/test_ship_events_fixture.h"

namespace vx {
namespace {

constexpr std::string_view kCoreBreach = "THEIR WARP CORE IS BREACHED!";

TEST_F(ShipEventsTest, AReportDueEveryTickShowsOnceAndReturnsAfterAgeingOut) {
  target().energySource = 0;
  // The breach is due on every tick, yet 199 ticks leave it once in entry 1 and not again in entry
  // 2.
  tick(199);
  EXPECT_EQ(form.ReportLines[1], kCoreBreach);
  EXPECT_EQ(form.ReportLines[2], "");
  // On tick 200 the line has aged out and entry 1 is empty.
  tick();
  EXPECT_EQ(form.ReportLines[1], "");
  // Still due, the report is posted again on the next tick.
  tick();
  EXPECT_EQ(form.ReportLines[1], kCoreBreach);
}

TEST_F(ShipEventsTest, OnlyTheLastReportOfATickSurvives) {
  target().energySource = 0;
  // Core breach, tractor range and tractor energy reports are all due in this one tick.
  target().x = 1500;  // out of tractor range
  own().tractorOrder = 1;
  own().energy = 5;
  tick();
  EXPECT_EQ(form.ReportLines[1], "Not enough energy for tractor beam");
  EXPECT_EQ(form.ReportLines[2], "");
  EXPECT_EQ(form.ReportLines[4], "");
}

TEST_F(ShipEventsTest, NewReportsPushOlderOnesUpWhileEachAgesOnItsOwn) {
  post(form.ReportLines, "one");
  tick(50);
  post(form.ReportLines, "two");
  tick(150);  // "one" has had its 200 ticks
  // "one" is gone, while "two", 150 ticks old, stays newest with nothing above it.
  EXPECT_EQ(form.ReportLines[1], "two");
  EXPECT_EQ(form.ReportLines[2], "");
  for (const char* text : {"three", "four", "five"}) {
    post(form.ReportLines, text);
    tick();
  }
  EXPECT_EQ(form.ReportLines[1], "five");
  EXPECT_EQ(form.ReportLines[2], "four");
  EXPECT_EQ(form.ReportLines[3], "three");
}

TEST_F(ShipEventsTest, ReportsAboutCloaksCoresAndTractor) {
  struct Case {
    const char* situation;
    std::function<void(Tlod& own, Tlod& target)> arrange;
    std::string_view report;
    // The tractor cases put the range limit below 1001 at zoom 1 and below 501 at zoom 2.
    byte zoom = 1;
  };
  const Case cases[] = {
      {"target core breached", [](Tlod&, Tlod& t) { t.energySource = 0; }, kCoreBreach},
      {"breached core of a wreck", [](Tlod&, Tlod& t) { t.energySource = 0, t.hull = 0; }, ""},
      {"own cloak fails", [](Tlod& o, Tlod&) { o.cloakState = kInoperative; },
       "Our cloaking device is not functional."},
      {"own cloak lost", [](Tlod& o, Tlod&) { o.cloakState = kDestroyed; },
       "Our cloaking device has been destroyed."},
      {"enemy starts cloaking", [](Tlod&, Tlod& t) { t.cloaked = 1, t.opacity = 220; },
       "They are cloaking, sir. Beginning tachyon scan."},
      {"cloaking seen with damaged sensors",
       [](Tlod& o, Tlod& t) { t.cloaked = 1, t.opacity = 220, o.sensorState = kDamaged; }, ""},
      {"friend cloaking", [](Tlod&, Tlod& t) { t.cloaked = 1, t.opacity = 220, t.side = 1; }, ""},
      {"target decloaking", [](Tlod&, Tlod& t) { t.opacity = 80; }, "Ship decloaking !!"},
      {"Falchion decloaking", [](Tlod&, Tlod& t) { t.opacity = 80, t.className = "Falchion class BB-WS"; },
       ""},
      {"cloaked target detected",
       [](Tlod&, Tlod& t) { t.cloaked = 1, t.opacity = 80, t.cloakDetectTimer = 2; },
       "Cloaked ship revealed!! Requesting permition to fire, sir!"},
      {"cloaked target still hidden",
       [](Tlod&, Tlod& t) { t.cloaked = 1, t.opacity = 80, t.cloakDetectTimer = 3; }, ""},
      {"own cloak seen through", [](Tlod& o, Tlod&) { o.cloaked = 1, o.sensorVisible = 1; },
       "We have been revealed!!"},
      {"Falchion seen through",
       [](Tlod& o, Tlod&) { o.cloaked = 1, o.sensorVisible = 1, o.className = "Falchion class BB-WS"; }, ""},
      {"tractor emitter gone", [](Tlod& o, Tlod&) { o.tractorOrder = 1, o.tractorState = kDestroyed; },
       "Our tractor beam emitor has been destroyed."},
      {"tractor out of range", [](Tlod& o, Tlod& t) { o.tractorOrder = 1, t.x = 1001; },
       "We are not in range to use tractor beam"},
      {"tractor range shrinks with zoom", [](Tlod& o, Tlod& t) { o.tractorOrder = 1, t.x = 501; },
       "We are not in range to use tractor beam", 2},
      {"tractor while faint ourselves",
       [](Tlod& o, Tlod&) { o.tractorOrder = 1, o.energy = 0, o.opacity = 50; }, ""},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh battle so that latches and lines from the previous case don't
    // carry over.
    resetBattle();
    // Set after resetBattle, which does not touch ZoomLevel.
    form.ZoomLevel = c.zoom;
    c.arrange(own(), target());
    tick();
    EXPECT_EQ(form.ReportLines[1], c.report) << c.situation;
  }
}

TEST_F(ShipEventsTest, TachyonScanSweepsOncePerCloakingAndOnlyWithSoundOn) {
  // A cloaking enemy at opacity 220 brings the tachyon scan report.
  target().cloaked = 1;
  target().opacity = 220;
  tick(3);
  // SoundOn is off, so no sweep is played.
  EXPECT_EQ(timesPlayed("SensorSweep"), 0);
  resetBattle();
  target().cloaked = 1;
  target().opacity = 220;
  form.SoundOn = 1;
  // Five ticks with the report still standing play the sweep only once.
  tick(5);
  EXPECT_EQ(timesPlayed("SensorSweep"), 1) << "not restarted while the report stands";
}

TEST_F(ShipEventsTest, CloakFailureIsReportedOnceUntilRepaired) {
  own().cloakState = kInoperative;
  // After the first report the latch stays set, so 300 ticks end with the line aged out and not
  // repeated.
  tick(300);
  EXPECT_EQ(form.ReportLines[1], "");
  own().cloakFailReported = 0;  // what the repair does
  tick();
  EXPECT_EQ(form.ReportLines[1], "Our cloaking device is not functional.");
}

TEST_F(ShipEventsTest, WithoutATargetOnlyOwnReportsAreMade) {
  // With target 0 the reports that need a target, such as the core breach and the tractor, are
  // skipped.
  own().target = 0;
  own().cloakState = kDestroyed;
  own().tractorOrder = 1;
  target().energySource = 0;
  tick();
  EXPECT_EQ(form.ReportLines[1], "Our cloaking device has been destroyed.");
}

TEST_F(ShipEventsTest, LinesAreDrawnAboveThePanelByHudMode) {
  struct Case {
    byte hudMode;
    int left;  // -1: not drawn
  };
  // A 1024 × 768 canvas with the panel top at 600 puts the three lines at y = 535, 555 and 575.
  form.Draw.setMode(1024, 768);
  form.PanelTop = 600;
  Canvas& canvas = form.Draw.canvas();
  for (const Case c : {Case{1, 10}, Case{2, 115}, Case{3, -1}}) {
    resetBattle();
    form.HudMode = c.hudMode;
    form.Draw.fill(colors::green);
    // The fill colour read back from a corner is the colour of untouched pixels.
    const TColor blank = canvas.pixel(0, 0);
    for (const char* text : {"oldest", "middle", "newest"}) {
      post(form.ReportLines, text);
      tick();
    }
    SCOPED_TRACE(int(c.hudMode));
    const int x = c.left < 0 ? 10 : c.left;
    for (const int rise : {65, 45, 25}) {
      // Each line's text must touch pixel (left, PanelTop - rise) and leave the pixels one to the
      // left and one above blank, so the text starts exactly at that corner; HUD mode 3 draws no
      // lines.
      EXPECT_EQ(canvas.pixel(x, form.PanelTop - rise) != blank, c.left >= 0) << rise;
      EXPECT_EQ(canvas.pixel(x - 1, form.PanelTop - rise), blank) << rise;
      EXPECT_EQ(canvas.pixel(x, form.PanelTop - rise - 1), blank) << rise;
    }
  }
}

}  // namespace
}  // namespace vx
