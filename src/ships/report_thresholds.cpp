#include <limits>

#include "ships/ship_events_steps.h"
#include "state/rounding.h"

namespace vx {

namespace {

enum class Whose { Target, Own };

// Each takes the ship and the hull to judge it by.
double armourPercent(const Tlod& ship, double) { return percentOf(ship.armour, ship.armourPct); }
double hullPercent(const Tlod& ship, double hull) { return percentOf(hull, ship.hullPct); }

constexpr double kNoFloor = -std::numeric_limits<double>::infinity();

struct ThresholdReport {
  std::string_view text;
  Whose whose;
  double (*percent)(const Tlod&, double hull);
  double over, under;  // the band, both ends excluded
  double resetAbove;   // rising above this allows the report again
  std::uint8_t ReportLatches::*latch;
};

// Hull breaches need hull left to breach: over 0 %. A wreck broken up exactly
// to nothing (a core breach) is neither breached nor destroyed by these rules.
constexpr ThresholdReport kThresholdReports[] = {
    {"Their armour at 50%", Whose::Target, armourPercent, 40, 60, 60, &ReportLatches::theirArmourHalf},
    {"Their hull is damaged", Whose::Target, hullPercent, 70, 90, 90, &ReportLatches::theirHullDamaged},
    {"Their hull is taking severe damage", Whose::Target, hullPercent, 40, 60, 60,
     &ReportLatches::theirHullSevere},
    {"They have hull breaches on multiple decks", Whose::Target, hullPercent, 0, 30, 30,
     &ReportLatches::theirHullBreached},
    {"Target destroyed", Whose::Target, hullPercent, kNoFloor, 0, 0, &ReportLatches::targetDestroyed},
    {"Our armour at 50%", Whose::Own, armourPercent, 40, 60, 60, &ReportLatches::ourArmourHalf},
    {"Hull damaged, reinforcing structural integrity fields", Whose::Own, hullPercent, 70, 90, 90,
     &ReportLatches::ourHullDamaged},
    {"Hull is taking severe damage, casualties reported, recommending retreat!", Whose::Own, hullPercent,
     40, 60, 60, &ReportLatches::ourHullSevere},
    {"Hull breaches on multiple decks, recommending immediate evacuation!!", Whose::Own, hullPercent,
     kNoFloor, 30, 30, &ReportLatches::ourHullBreached},
};

// Our own damage comes with the alarm.
constexpr std::string_view kAlarm = "Notavailable";

bool isShown(const ReportLog& lines, std::string_view text) {
  return lines[1] == text || lines[2] == text || lines[3] == text;
}

bool isDue(const ThresholdReport& report, double percent, const ReportLog& lines) {
  return percent > report.over && percent < report.under && !isShown(lines, report.text);
}

}  // namespace

void reportThresholds(TForm1& form, const Tlod& ship, const Tlod* target, double targetHull) {
  for (const ThresholdReport& report : kThresholdReports) {
    const bool own = report.whose == Whose::Own;
    const Tlod* subject = own ? &ship : target;
    if (!subject) continue;
    const double percent = report.percent(*subject, own ? ship.hull : targetHull);
    std::uint8_t& latch = form.Latches.*report.latch;
    if (percent > report.resetAbove) {
      latch = 0;
    } else if (!latch && isDue(report, percent, form.ReportLines)) {
      latch = 1;
      post(form.ReportLines, report.text);
      if (form.SoundOn && report.whose == Whose::Own) form.DXWaveList1.play(kAlarm, 0);
    }
  }
}

}  // namespace vx
