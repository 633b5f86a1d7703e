#include "frontend/info_panel.h"

namespace vx {

void showInfoLines(TForm1& form, std::initializer_list<std::string> lines) {
  for (int i = 1; i <= 60; ++i) form.TextLines[i].clear();
  int count = 0;
  for (const std::string& line : lines) form.TextLines[++count] = line;
  form.TextLineCount = count;
  form.TextTop = 0;
}

}  // namespace vx
