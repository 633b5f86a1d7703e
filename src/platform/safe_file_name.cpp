/*
 * Checks a player-typed name before it becomes a file name: a scan for control and reserved
 * characters, a look at the first and last characters, then a case-blind match of the stem against
 * Windows device names.
 */
#include "platform/safe_file_name.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace vx {

namespace {

constexpr std::string_view kReservedCharacters = "<>:\"/\\|?*";
constexpr std::array<std::string_view, 22> kReservedNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

bool isBadCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 32 || code == 127 || kReservedCharacters.find(c) != std::string_view::npos;
}

bool isReservedName(std::string_view name) {
  // The stem runs to the first dot, so "con.txt" and "Nul.a.b" are refused; without a dot, npos
  // makes substr take the whole name.
  std::string stem(name.substr(0, name.find('.')));
  std::ranges::transform(stem, stem.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return std::ranges::find(kReservedNames, stem) != kReservedNames.end();
}

}  // namespace

bool isSafeFileName(std::string_view name) {
  if (name.empty() || std::ranges::any_of(name, isBadCharacter)) return false;
  const char first = name.front(), last = name.back();
  if (first == ' ' || first == '.' || last == ' ' || last == '.') return false;
  return !isReservedName(name);
}

}  // namespace vx
