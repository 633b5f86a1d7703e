#pragma once
// The statistics view of the info panel: rank, lasting prestige and the
// player's record over all battles.
#include <string>
#include <vector>

#include "state/form.h"

namespace vx {

// The 34 lines of the view from StandingPrestige and StatTotals.
std::vector<std::string> statisticsLines(const TForm1& form);
// The stats button: the files read again and the view shown.
void showStatistics(TForm1& form);
// The rank insignia above the view while it is shown from its top.
void drawStatisticsInsignia(TForm1& form);

}  // namespace vx
