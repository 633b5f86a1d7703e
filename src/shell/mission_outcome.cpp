/*
 * Draws the end-of-mission headline and prestige rows over the battle, and on leaving builds the
 * figure lines the menu shows. outcomeScreens picks an Outcome record. showOutcome sets that
 * record's flag on ship 1, stores the prestige in the form and writes each nonzero row.
 * leaveBattle reads the statistics and copies StatTotals before battleEndUpdate changes them. It
 * then writes the figures from that copy and ship 1's effectiveness, clears the battle pictures
 * and restarts the menu timer.
 */
#include "shell/mission_outcome.h"

#include <array>
#include <optional>
#include <string>

#include "assets/assets.h"
#include "frontend/menu_preparation.h"
#include "frontend/profile_files.h"
#include "shell/battle_figures.h"
#include "state/rounding.h"
#include "view/display_mode.h"

namespace vx {

namespace {

constexpr TColor kWon = rgbColor(0, 128, 0), kLost = rgbColor(255, 0, 0);

// leftOfCentre shifts the headline left of the screen centre. flag is the ship-1 member that is
// set to 1 when this outcome is shown.
struct Outcome {
  const char* headline;
  TColor colour;
  int leftOfCentre;
  std::int32_t Tlod::*flag;
  bool showsEvenTotal;  // a battle that broke even still shows its total of 0
};
constexpr Outcome kCompleted{"MISSION COMPLETED", kWon, 80, &Tlod::missionCompleted, true};
constexpr Outcome kFailed{"MISSION FAILED", kLost, 60, &Tlod::missionFailed, false};
constexpr Outcome kNotCompleted{"MISSION NOT COMPLETED", kLost, 95, &Tlod::missionNotCompleted, false};

// A prestige line: its label, x offset left of the centre before the digit
// shift, and its row below the headline.
struct PrestigeRow {
  const char* label;
  int leftOfCentre, below;
};
constexpr PrestigeRow kGainedRow{"prestige gained : ", 75, 80};
constexpr PrestigeRow kLostRow{"prestige lost : ", 65, 120};
constexpr PrestigeRow kTotalRow{"prestige total : ", 70, 160};

// Values that prestigeShown refuses write nothing. digitShift adds to the offset, so a longer
// number starts further left.
void writePrestige(TForm1& form, const PrestigeRow& row, int value) {
  const auto shown = prestigeShown(value);
  if (!shown) return;
  form.Draw.canvas().textOut(form.ScreenWidth / 2 - (row.leftOfCentre + shown->digitShift), form.CentreY + row.below,
                             row.label + std::to_string(shown->value));
}

void showOutcome(TForm1& form, const Outcome& outcome) {
  // Going through a member pointer lets one function mark any of the three outcomes.
  form.Ships[1].*outcome.flag = 1;
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font.name = "haettenschweiler";
  canvas.font.size = 20;
  canvas.font.color = outcome.colour;
  canvas.textOut(form.ScreenWidth / 2 - outcome.leftOfCentre, form.CentreY + 40, outcome.headline);
  // Every outcome shown overwrites the form's prestige figures.
  const BattlePrestige prestige = battlePrestige(form);
  form.PrestigeGained = prestige.gained;
  form.PrestigeLost = prestige.lost;
  form.BattleAward = prestige.award();
  if (prestige.gained != 0) {
    canvas.font.color = kWon;
    writePrestige(form, kGainedRow, prestige.gained);
  }
  if (prestige.lost != 0) {
    canvas.font.color = kLost;
    writePrestige(form, kLostRow, prestige.lost);
  }
  // A zero award still writes "prestige total : 0" for a completed mission. A failed or
  // uncompleted one leaves the total row blank.
  if (prestige.award() != 0) {
    canvas.font.color = prestige.award() > 0 ? kWon : kLost;
    writePrestige(form, kTotalRow, prestige.award());
  } else if (outcome.showsEvenTotal) {
    canvas.textOut(form.ScreenWidth / 2 - kTotalRow.leftOfCentre, form.CentreY + kTotalRow.below,
                   std::string(kTotalRow.label) + "0");
  }
  // The canvas font is set back to default size 8 before the canvas is released.
  canvas.font.name = "default";
  canvas.font.size = 8;
  canvas.release();
}

// A measure with no value gives an empty string, so its figure line stays blank.
std::string percentText(const std::optional<int>& percent) {
  return percent ? std::to_string(*percent) + "%" : "";
}

// For example, sum 250 over count 3 gives 83.33, which rounds to 83. A count of 0 gives nullopt
// instead of dividing by zero.
std::optional<int> average(int sum, int count) {
  if (count == 0) return std::nullopt;
  return roundToInt(double(sum) / count);
}

// The figures the menu shows after the battle: this battle's in lines 1 to
// 11, the profile's overall ones from the totals as they stood before it in
// lines 14 to 24.
struct MeasureLabels {
  const char* battle;
  const char* overall;
};
constexpr std::array<MeasureLabels, 4> kMeasures = {{
    {"Evasive manoeuvres effectivity : ", "Overall evasive manoeuvres effectivity : "},
    {"Torpedo fire effectivity : ", "Overall torpedo fire effectivity : "},
    {"Pulse fire effectivity : ", "Overall pulse fire effectivity : "},
    {"Shield useage effectivity : ", "Overall shield useage effectivity : "},
}};
constexpr int kOverallLine = 14, kFigureLineCount = 25;

void writeBattleFigures(TForm1& form, const Effectiveness& battle, const Array1<int, 13>& totals) {
  const std::array<std::optional<int>, 4> values = {battle.evasive, battle.torpedo, battle.pulse, battle.shield};
  for (std::string& line : form.TextLines) line.clear();
  for (int m = 0; m < 4; ++m) {
    const auto i = std::size_t(m);
    form.TextLines[1 + 3 * m] = kMeasures[i].battle;
    form.TextLines[2 + 3 * m] = percentText(values[i]);
    form.TextLines[kOverallLine + 3 * m] = kMeasures[i].overall;
    form.TextLines[kOverallLine + 1 + 3 * m] = percentText(average(totals[1 + 2 * m], totals[2 + 2 * m]));
  }
  form.TextLineCount = kFigureLineCount;
  form.TextTop = 0;
}

}  // namespace

// The three checks are independent. Destroying side two rules out the failed screen. An escape by
// the player adds its own outcome on top of whichever one was already drawn.
void outcomeScreens(TForm1& form) {
  if (form.SideTwoDestroyed) showOutcome(form, kCompleted);
  if ((form.SideOneDestroyed || form.EnemyEscaped) && !form.SideTwoDestroyed) showOutcome(form, kFailed);
  if (form.PlayerEscaped) showOutcome(form, kNotCompleted);
}

void leaveBattle(TForm1& form) {
  Tlod& ship1 = form.Ships[1];
  // Ship 1's four shield values are summed and rounded into shieldsAtEnd before the statistics are
  // read.
  ship1.shieldsAtEnd = roundToInt(ship1.shield[1] + ship1.shield[2] + ship1.shield[3] + ship1.shield[4]);
  readStatistics(form);
  // The copy is taken before battleEndUpdate, so the overall lines show the totals as they stood
  // before this battle.
  const Array1<int, 13> totalsBefore = form.StatTotals;
  battleEndUpdate(form);  // statistics always; prestige only when the battle came to an end
  writeBattleFigures(form, effectiveness(ship1), totalsBefore);
  form.ImageListLoading.clear();
  form.Timer.enabled = false;
  form.DXWaveList1.stop("tractor");
  // An 800-wide display returns to 1024x768 for the menu.
  if (form.ScreenWidth == 800) fullscreen(form, 1024, 768, 0);
  // The battle's pictures go; the menu's come back.
  form.ImageListShips.clear();
  form.ImageListWireframes.clear();
  if (form.EffectsLevel != 0) smazmlhoviny(form);
  predspustmenutimer(form, 1);
}

}  // namespace vx
