#include "frontend/info_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vx {

namespace {

constexpr std::array<std::string_view, 7> kRefusals = {
    "Not enough prestige to play this battle.",
    "Not enough prestige to add this ship into your fleet.",
    "You can´t place more starbases onto the map.",
    "Only admirals have access to special ships",
    "This battle cannot be loaded.",
    "This battle name cannot be used.",
    "This battle cannot be saved.",
};

}  // namespace

void showInfoLines(TForm1& form, std::initializer_list<std::string> lines) {
  for (int i = 1; i <= 60; ++i) form.TextLines[i].clear();
  int count = 0;
  for (const std::string& line : lines) form.TextLines[++count] = line;
  form.TextLineCount = count;
  form.TextTop = 0;
}

bool isRefusalMessage(const std::string& firstLine) { return std::ranges::find(kRefusals, firstLine) != kRefusals.end(); }

}  // namespace vx
