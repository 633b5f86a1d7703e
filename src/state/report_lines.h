#pragma once
// The bridge's report log: ReportLines[1] newest shown, [2], [3] oldest shown,
// [4] the text waiting to be shown.
#include <string>
#include <string_view>

#include "state/indexed_array.h"

namespace vx {

using ReportLog = Array1<std::string, 4>;

// Waits the text unless one of the shown lines already holds it; true when it
// now waits.
bool post(ReportLog& lines, std::string_view text);
// Waits the text unless the newest shown line already holds it.
bool postUnlessNewest(ReportLog& lines, std::string_view text);

}  // namespace vx
