/*
 * Named colour constants that the HUD sections pass to pen, brush, font and text calls, so every
 * section draws from one shared palette.
 */
#pragma once
// The status panel's palette (Windows colour values 0x00BBGGRR).
#include "platform/color.h"

namespace vx::hud {

constexpr TColor kRed = 255;
constexpr TColor kYellow = 65535;
constexpr TColor kGreen = 32768;
constexpr TColor kBrightGreen = 61184;
constexpr TColor kGrey = 8421504;
constexpr TColor kBlue = 16711680;
constexpr TColor kLightBlue = 16744448;
constexpr TColor kOrange = 4227327;
constexpr TColor kWhite = 16777215;
constexpr TColor kPurple = 11010216;
constexpr TColor kDarkPurple = 8388736;
constexpr TColor kDarkRed = 168;
constexpr TColor kDarkGreen = 43008;
constexpr TColor kBlack = 0;

}  // namespace vx::hud
