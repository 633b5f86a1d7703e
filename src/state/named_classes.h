/*
 * Holds the class names that other code tests with exact, case-sensitive equality against a ship's
 * class name; isCube accepts either of two names.
 */
#pragma once
// Class names that change rules elsewhere; recognised by exact comparison.
#include <string_view>

namespace vx::special {

inline constexpr std::string_view kCube = "Cube class BB-CC";
inline constexpr std::string_view kTacticalCube = "Tactical Cube class BB-WS";
inline constexpr std::string_view kStarbase = "SB";
inline constexpr std::string_view kInstallation = "TU";
inline constexpr std::string_view kTransport = "TR";
inline constexpr std::string_view kExplorer = "KX class FF-EX";
inline constexpr std::string_view kRaptor = "Raptor class WD-FS";
inline constexpr std::string_view kBioship = "Morvath Bioship";
inline constexpr std::string_view kAugury = "Augury class BB-TS";
inline constexpr std::string_view kTessel = "Tessel class BB-TS";
inline constexpr std::string_view kWayfarer = "Endgame Wayfarer";
inline constexpr std::string_view kFalchion = "Falchion class BB-WS";
inline constexpr std::string_view kZerath = "Zerath Destroyer";
inline constexpr std::string_view kFighter = "Fighter class DD-ES";

inline bool isCube(std::string_view className) {
  // A name differing only in case or spacing from either constant is not a cube.
  return className == kCube || className == kTacticalCube;
}

}  // namespace vx::special
