/*
 * Turns a password into profile lines and back. Each character code c is stored as its own line,
 * 14 * c + 494. Decoding skips the user name line, inverts the formula for each later line, and
 * rejects any line that is not a whole number. It also rejects any value that does not give a
 * character code from 1 to 255.
 */
#include "frontend/profile_password.h"

#include <charconv>

#include "platform/data_error.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kFactor = 14, kOffset = 494;

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

}  // namespace

std::vector<std::string> encodePassword(std::string_view password) {
  // An empty password is written as one empty line, which decodePassword skips.
  if (password.empty()) return {""};
  std::vector<std::string> lines;
  // For 'A', code 65: 14 * 65 + 494 = 1404.
  for (unsigned char c : password) lines.push_back(std::to_string(kFactor * c + kOffset));
  return lines;
}

std::string decodePassword(TextReader& profile) {
  profile.readLine();  // the user name
  std::string password;
  while (!profile.eof()) {
    const int lineNumber = profile.lineNumber();
    const std::string whole = profile.readLine();
    const std::string_view line = trimmed(whole);
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // An empty line passes this test, leaving value at 0.
    if (!line.empty() && (error != std::errc{} || end != line.data() + line.size()))
      throw DataError(profile.name(), lineNumber, "expected a password value, found '" + std::string(line) + "'");
    // Blank lines and a literal 0 add no character.
    if (value == 0) continue;
    // Rounding maps 1404 back to 65. A value off the formula, such as 1410, gives 916 / 14 =
    // 65.43, which rounds to 65.
    const int code = roundToInt(double(value - kOffset) / kFactor);
    if (code < 1 || code > 255)
      throw DataError(profile.name(), lineNumber, "the value " + std::to_string(value) + " is no password character");
    password += char(code);
  }
  return password;
}

}  // namespace vx
