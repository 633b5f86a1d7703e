#pragma once
// Small text helpers for the readers: names compared without letter case,
// blanks (spaces and tabs) trimmed.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace vx {

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks at either end.
constexpr std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace vx
