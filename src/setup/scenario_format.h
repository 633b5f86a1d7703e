#pragma once
// What the battle files share: where they live, their marker lines and the
// ranges of the numbers they hold.
#include <string>
#include <string_view>

#include "platform/data_tree.h"
#include "platform/text_file.h"

namespace vx {

class TForm1;

inline constexpr std::string_view kScenarioFolder = "\\data\\scenarios\\";
inline constexpr std::string_view kScenarioExtension = ".dat";
inline constexpr std::string_view kEndOfBriefing = "#";
inline constexpr std::string_view kAdvancedSection = "advanced";
inline constexpr std::string_view kEndOfAdvancedSection = "$";

inline constexpr int kMaxScenarioFileSize = 10000;  // bytes; larger files are not listed
inline constexpr int kMaxScenarioNameLength = 20;   // characters, ".dat" included
inline constexpr int kMaxBriefingLines = 59;        // the "#" line takes the 60th text line
inline constexpr int kMaxGuardedValue = 100000000;  // requirement and rating, far above any fleet

// "\data\scenarios\" + fileName.
std::string scenarioPath(std::string_view fileName);
// A battle's file name: its name + ".dat".
std::string scenarioFileName(std::string_view battleName);
// A name the player may save a battle under: a safe file name whose file
// name still fits the battle list.
bool isValidBattleName(std::string_view battleName);

// The tree that holds the named battle: the player's saved one hides a
// bundled one of the same name.
const DataTree& scenarioTree(const TForm1& form, std::string_view fileName);

// Opens the named battle; throws DataError when it does not exist.
TextReader openScenario(const TForm1& form, std::string_view fileName);

// An integer standing first on its line, from low to high; throws DataError
// naming the file, the line and the field otherwise.
int readBoundedNumber(TextReader& in, std::string_view field, long long low, long long high);

}  // namespace vx
