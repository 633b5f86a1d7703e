#pragma once
// The menu's info panel: the text lines right of the setup map, their
// scrolling and their drawing. Every fill of the panel goes through here.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "state/form.h"

namespace vx {

// The refusals the menu shows in red.
inline constexpr std::string_view kNotEnoughPrestigeToPlay = "Not enough prestige to play this battle.";
inline constexpr std::string_view kNotEnoughPrestigeToAdd = "Not enough prestige to add this ship into your fleet.";
inline constexpr std::string_view kNoMoreStarbases = "You can´t place more starbases onto the map.";
inline constexpr std::string_view kOnlyAdmirals = "Only admirals have access to special ships";
inline constexpr std::string_view kBattleCannotBeLoaded = "This battle cannot be loaded.";
inline constexpr std::string_view kBattleNameCannotBeUsed = "This battle name cannot be used.";
inline constexpr std::string_view kBattleCannotBeSaved = "This battle cannot be saved.";

// Whether the panel's first line is a refusal, which is shown in red.
bool isRefusalMessage(const std::string& firstLine);

// Clears the panel and shows these lines from the first (at most 60).
void showInfoLines(TForm1& form, std::initializer_list<std::string> lines);
void showInfoLines(TForm1& form, const std::vector<std::string>& lines);

// A text file's lines up to and including its closing "#", at most `limit`.
// Throws DataError when the file is missing or unreadable.
std::vector<std::string> readInfoText(const DataTree& files, std::string_view gamePath, int limit);
// Shows the lines `read` gives; when a file cannot be read, the panel says
// which and why, and the menu goes on.
void showInfoText(TForm1& form, const std::function<std::vector<std::string>()>& read);

// This tick's clicks in the panel and the wheel: three lines up or down.
void scrollInfoPanel(TForm1& form);
// The shown lines from TextTop and the scroll bar.
void drawInfoPanel(TForm1& form);

}  // namespace vx
