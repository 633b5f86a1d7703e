#pragma once
// Where a profile's files live and how their lines are read and written. The
// per-profile files are named by the user name as typed, followed by their
// suffix; all of them live in the user folder.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/form.h"

namespace vx {

inline constexpr std::string_view kProfileFolder = "\\data\\profiles\\";
inline constexpr std::string_view kSettingsFolder = "data\\settings\\";
inline constexpr std::string_view kLastUserFile = "\\data\\profiles\\last.dt";

// The four per-profile files and their suffixes.
enum class ProfileFile { Prestige, Budget, Settings, Stats };

std::string profileFilePath(std::string_view user);                // "\data\profiles\" + user + ".dat"
std::string perProfilePath(std::string_view user, ProfileFile file);  // "data\settings\" + user + suffix

// The lines a new profile starts with ("prestige.dat" 12000 and its check...).
std::vector<int> newProfileValues(ProfileFile file);

// The integers of a per-profile file, each checked against its range. A
// missing file is written afresh with a new profile's values, which are then
// returned. Throws DataError naming the file and line when it is malformed.
std::vector<int> readProfileValues(const TForm1& form, std::string_view user, ProfileFile file);
void writeProfileValues(const TForm1& form, std::string_view user, ProfileFile file, std::span<const int> values);

// Writes lines (CR LF) atomically to a game path of the user folder. A file
// that exists in another letter case is rewritten in place, as on the file
// systems the profiles come from. Throws DataError when it cannot be written.
void writeUserFile(const TForm1& form, std::string_view gamePath, const std::vector<std::string>& lines);

// The user name in capitals, as the login and the reserved names compare it.
std::string upperCase(std::string_view text);

}  // namespace vx
