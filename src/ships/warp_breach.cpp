// The countdown of a breaching warp core. Once the energy source is gone
// nothing can stop it: repairs never touch an energy source at 0.
#include <algorithm>
#include <string_view>

#include "ships/warp.h"
#include "state/report_lines.h"

namespace vx {

namespace {

// The bridge calls out every second (30 ticks) of the last ten.
struct BreachCallout {
  int countdown;
  std::string_view text;
};
constexpr BreachCallout kBreachCallouts[] = {
    {300, "WARNING! WARP CORE BREACH IN 10 SECONDS!!"},
    {270, "WARP CORE BREACH IN 9 SECONDS!!"},
    {240, "WARP CORE BREACH IN 8 SECONDS!!"},
    {210, "WARP CORE BREACH IN 7 SECONDS!!"},
    {180, "WARP CORE BREACH IN 6 SECONDS!!"},
    {150, "WARNING! WARP CORE BREACH IN 5 SECONDS!!"},
    {120, "WARP CORE BREACH IN 4 SECONDS!!"},
    {90, "WARP CORE BREACH IN 3 SECONDS!!"},
    {60, "WARP CORE BREACH IN 2 SECONDS!!"},
    {30, "WARP CORE BREACH IN 1 SECONDS!!"},
    {0, "WARP CORE BREACH!!"},
};

void callOut(ReportLog& lines, int countdown) {
  const auto* callout = std::ranges::find(kBreachCallouts, countdown, &BreachCallout::countdown);
  if (callout != std::end(kBreachCallouts)) postUnlessNewest(lines, callout->text);
}

}  // namespace

void breachStep(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  if (!ship.coreBreach) return;
  --ship.breachCountdown;
  // Only our own bridge counts down aloud; an enemy's breach is announced elsewhere.
  if (n == 1) callOut(form.ReportLines, ship.breachCountdown);
  // A countdown that was never started still ends in the explosion rather than never.
  if (ship.breachCountdown <= 0) ship.hull = 0;
}

}  // namespace vx
