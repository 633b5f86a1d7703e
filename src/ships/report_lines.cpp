#include "ships/report_lines.h"

namespace vx {

void post(ReportLog& lines, std::string_view text) {
  if (lines[1] == text || lines[2] == text || lines[3] == text) return;
  lines[4] = text;
}

void postUnlessNewest(ReportLog& lines, std::string_view text) {
  if (lines[1] == text) return;
  lines[4] = text;
}

}  // namespace vx
