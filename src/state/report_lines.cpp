/*
 * Queues a report in slot 4 unless it is already shown: post checks all three shown lines,
 * postUnlessNewest only the newest.
 */
#include "state/report_lines.h"

namespace vx {

bool post(ReportLog& lines, std::string_view text) {
  if (lines[1] == text || lines[2] == text || lines[3] == text) return false;
  lines[4] = text;
  return true;
}

bool postUnlessNewest(ReportLog& lines, std::string_view text) {
  if (lines[1] == text) return false;
  lines[4] = text;
  return true;
}

}  // namespace vx
