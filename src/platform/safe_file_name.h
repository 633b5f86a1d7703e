#pragma once
// Names typed by the player (user names, battle names) become file names.
// Only a plain name that stays inside its folder on every file system is
// accepted.
#include <string_view>

namespace vx {

// False for an empty name, path separators, "." and "..", control characters,
// leading or trailing blanks or dots, characters that file systems reserve
// (< > : " / \ | ? *) and names reserved by Windows (CON, NUL, COM1...).
bool isSafeFileName(std::string_view name);

}  // namespace vx
