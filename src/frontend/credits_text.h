#pragma once
// The makers' credits, line by line, as the credits screen scrolls them.
#include <string>
#include <vector>

namespace vx {

struct CreditLine {
  std::string text;
  int size;  // 40 headline, 25 heading, 15 name
};

// creditOrder (from "last.dt") decides which of the two lead lines comes first.
std::vector<CreditLine> creditLines(int creditOrder);

}  // namespace vx
