#pragma once
// Two built-in logins for the makers: they need no profile file, start with
// a fortune in prestige, and leave no files behind when the program ends.
#include <optional>
#include <string_view>

namespace vx {

struct ReservedLogin {
  std::string_view name;      // compared with the upper-case user name
  std::string_view password;  // compared exactly
};

// The reserved login with this user name and password, if any.
std::optional<ReservedLogin> reservedLogin(std::string_view user, std::string_view password);
// The user name (any case) is one of the reserved ones.
bool isReservedName(std::string_view user);

}  // namespace vx
