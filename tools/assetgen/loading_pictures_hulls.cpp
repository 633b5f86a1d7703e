/*
 * Holds the fixed hull shapes the ship painter draws, in a unit ship space with the nose at x =
 * 0.5 and the tail at -0.5. Each outline gives only the starboard half from nose to tail; the
 * painter traces it, then traces it backwards with y negated, so every outline begins and ends on
 * the centre line. designOf hands out one HullDesign per Hull, and its spans point into the static
 * tables here.
 */
#include "assetgen/loading_pictures_hulls.h"

#include <array>

namespace vx::assetgen::loading {

namespace {

constexpr Point kLancerOutline[] = {{0.5, 0},       {0.4, 0.03},   {0.22, 0.05},  {0.05, 0.06},
                                    {-0.08, 0.075}, {-0.18, 0.16}, {-0.3, 0.24},  {-0.36, 0.24},
                                    {-0.33, 0.13},  {-0.42, 0.1},  {-0.5, 0.085}, {-0.5, 0}};
constexpr Point kLancerEngines[] = {{-0.5, 0.045}};
constexpr double kLancerPanels[] = {0.3, 0.12, -0.05, -0.22, -0.4};

constexpr Point kBastionOutline[] = {{0.5, 0},     {0.44, 0.05},  {0.3, 0.075},  {0.27, 0.11},
                                     {0.1, 0.12},  {0.07, 0.16},  {-0.18, 0.17}, {-0.21, 0.21},
                                     {-0.4, 0.21}, {-0.43, 0.15}, {-0.5, 0.14},  {-0.5, 0}};
constexpr Point kBastionEngines[] = {{-0.5, 0.03}, {-0.5, 0.095}};
constexpr double kBastionPanels[] = {0.36, 0.2, 0.05, -0.1, -0.25, -0.38};
// Turrets off the centre line are drawn twice, mirrored, so these four entries give six turrets.
constexpr Point kBastionTurrets[] = {{0.33, 0}, {0.18, 0}, {0.0, 0.09}, {-0.28, 0.12}};

constexpr Point kDartOutline[] = {{0.5, 0},     {0.25, 0.07},  {0, 0.12},    {-0.3, 0.4},
                                  {-0.42, 0.4}, {-0.36, 0.16}, {-0.5, 0.12}, {-0.5, 0}};
constexpr Point kDartEngines[] = {{-0.5, 0}};

constexpr Point kHaulerOutline[] = {{0.5, 0},      {0.49, 0.08}, {0.42, 0.11}, {0.36, 0.11}, {0.34, 0.06},
                                    {-0.38, 0.06}, {-0.4, 0.12}, {-0.5, 0.12}, {-0.5, 0}};
constexpr Point kHaulerEngines[] = {{-0.5, 0.06}};
// Each pod keeps its front edge in x and its back edge in y, so the first runs from 0.31 back to
// 0.19.
constexpr Point kHaulerPods[] = {{0.31, 0.19}, {0.17, 0.05}, {0.03, -0.09}, {-0.11, -0.23}, {-0.25, -0.35}};

constexpr Point kTalonOutline[] = {{0.5, 0},     {0.32, 0.045}, {0.12, 0.07}, {0.24, 0.3}, {0.17, 0.33},
                                   {-0.1, 0.17}, {-0.3, 0.13},  {-0.5, 0.07}, {-0.5, 0}};
constexpr Point kTalonEngines[] = {{-0.5, 0.035}};
constexpr double kTalonPanels[] = {0.0, -0.2};

}  // namespace

const HullDesign& designOf(Hull hull) {
  // The order must match the Hull enumerators, because designOf indexes this array by their
  // numeric value.
  static constexpr std::array<HullDesign, 5> kDesigns = {{
      {kLancerOutline, kLancerEngines, {-0.34, 0.235}, 0.15, kLancerPanels, {}, 0, {}},
      {kBastionOutline, kBastionEngines, {-0.41, 0.205}, -0.05, kBastionPanels, {}, 0, kBastionTurrets},
      {kDartOutline, kDartEngines, {-0.4, 0.39}, 0.15, {}, {}, 0, {}},
      {kHaulerOutline, kHaulerEngines, {-0.46, 0.12}, 0.44, {}, kHaulerPods, 0.14, {}},
      {kTalonOutline, kTalonEngines, {0.2, 0.31}, 0.28, kTalonPanels, {}, 0, {}},
  }};
  return kDesigns[std::size_t(hull)];
}

}  // namespace vx::assetgen::loading
