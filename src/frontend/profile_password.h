#pragma once
// The profile file: the user name as typed at creation, then the password,
// one line per character holding 14 * c + 494 (c its 8-bit code), or a single
// empty line for no password.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace vx {

// The lines after the user name.
std::vector<std::string> encodePassword(std::string_view password);
// Reads the user name line, then decodes the rest of the file. Empty lines
// (and the 0 they read as) carry no character. Throws DataError naming the
// line of a value that is not a character code.
std::string decodePassword(TextReader& profile);

}  // namespace vx
