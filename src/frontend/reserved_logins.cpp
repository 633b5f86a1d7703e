/*
 * Matches a user name and password against a fixed table of built-in logins. The name is
 * upper-cased before comparing, so any letter case matches; the password must match exactly.
 */
#include "frontend/reserved_logins.h"

#include <algorithm>
#include <array>

#include "frontend/profile_store.h"

namespace vx {

namespace {

constexpr std::array<ReservedLogin, 2> kReservedLogins = {{{"PELICANUS718", "kelp914"}, {"MOR_52", "xjq"}}};

}  // namespace

std::optional<ReservedLogin> reservedLogin(std::string_view user, std::string_view password) {
  const std::string upper = upperCase(user);
  for (const ReservedLogin& login : kReservedLogins)
    if (upper == login.name && password == login.password) return login;
  return std::nullopt;
}

// Only the name is compared here, whatever the password.
bool isReservedName(std::string_view user) {
  const std::string upper = upperCase(user);
  return std::ranges::any_of(kReservedLogins, [&](const ReservedLogin& login) { return upper == login.name; });
}

}  // namespace vx
