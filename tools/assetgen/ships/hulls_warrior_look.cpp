/*
 * Holds one fixed FactionLook for each warrior faction and hands it out by Faction through lookOf.
 * Each look is an aggregate filled in field order: five materials and five plate reliefs indexed
 * by Layer, turret and barrel materials, turret sides, turn and barrel count, a torpedo hatch
 * outline, marking colours with a stripe flag, and the energy, exhaust and window colours. The
 * reliefs are sized for a hull 100 px long, and paintHull scales them by the canvas detail: at 400
 * px the factor is 2, so a raise of 2.5 becomes 5.
 */
#include "assetgen/ships/hulls_warrior_look.h"

#include <numbers>

namespace vx::assetgen::ships::warrior {

namespace {

using art::HullMaterial;
using art::PlateProfile;
using art::rgb8;

// Kharesh: heavy dark-red hulls under bronze armour, green-yellow fire.
const FactionLook kKharesh{
    {HullMaterial{rgb8(74, 24, 22), 0.25, 0.15}, HullMaterial{rgb8(110, 32, 26), 0.3, 0.14},
     HullMaterial{rgb8(158, 104, 54), 0.6, 0.12}, HullMaterial{rgb8(118, 78, 44), 0.5, 0.12},
     HullMaterial{rgb8(38, 20, 18), 0.1, 0.05}},
    {PlateProfile{1.5, 1.2}, PlateProfile{2.5, 1.8, 1.5, 8}, PlateProfile{2, 1.2}, PlateProfile{2.5, 1.5, 1, 5},
     PlateProfile{-1.2, 0.8}},
    HullMaterial{rgb8(164, 110, 56), 0.6, 0.05},
    HullMaterial{rgb8(74, 54, 42), 0.3, 0},
    6,
    0,
    2,
    {{1.2, 0}, {0, 0.6}, {-0.8, 0}, {0, -0.6}},
    rgb8(206, 150, 70),
    {},
    false,
    {0.55, 1.0, 0.2},
    {0.7, 1.0, 0.28},
    {0.8, 1.0, 0.45},
};

// Velmari: smooth dark green-teal hulls with silver inlay, green light.
const FactionLook kVelmari{
    {HullMaterial{rgb8(32, 86, 78), 0.5, 0.06}, HullMaterial{rgb8(48, 116, 106), 0.55, 0.06},
     HullMaterial{rgb8(170, 186, 184), 0.8, 0.04}, HullMaterial{rgb8(100, 134, 128), 0.65, 0.05},
     HullMaterial{rgb8(14, 38, 34), 0.2, 0}},
    {PlateProfile{1.5, 2.5, 1, 6}, PlateProfile{2.5, 3.5, 3, 12}, PlateProfile{1.5, 1.5, 0.5, 4},
     PlateProfile{2, 2.5, 1.5, 6}, PlateProfile{-1, 1}},
    HullMaterial{rgb8(176, 192, 188), 0.8, 0},
    HullMaterial{rgb8(60, 84, 80), 0.5, 0},
    12,
    0,
    1,
    {{1, 0}, {0.7, 0.4}, {0, 0.55}, {-0.7, 0.4}, {-1, 0}, {-0.7, -0.4}, {0, -0.55}, {0.7, -0.4}},
    rgb8(188, 204, 200),
    {},
    false,
    {0.35, 1.0, 0.55},
    {0.4, 1.0, 0.6},
    {0.55, 1.0, 0.7},
};

// Torvane: blocky ochre plating on dark steel, hazard paint, orange furnaces.
const FactionLook kTorvane{
    {HullMaterial{rgb8(74, 76, 80), 0.3, 0.2}, HullMaterial{rgb8(164, 118, 42), 0.3, 0.2},
     HullMaterial{rgb8(190, 142, 56), 0.35, 0.18}, HullMaterial{rgb8(92, 94, 98), 0.35, 0.16},
     HullMaterial{rgb8(36, 34, 32), 0.1, 0.05}},
    {PlateProfile{1.5, 0.8}, PlateProfile{2.5, 1}, PlateProfile{2, 0.9}, PlateProfile{2.5, 1}, PlateProfile{-1.2, 0.6}},
    HullMaterial{rgb8(100, 102, 106), 0.4, 0},
    HullMaterial{rgb8(54, 54, 56), 0.3, 0},
    4,
    std::numbers::pi / 4,
    2,
    {{0.8, -0.7}, {0.8, 0.7}, {-0.8, 0.7}, {-0.8, -0.7}},
    rgb8(238, 198, 40),
    rgb8(44, 38, 30),
    true,
    {1.0, 0.6, 0.15},
    {1.0, 0.55, 0.15},
    {1.0, 0.85, 0.5},
};

}  // namespace

// The switch names all three factions, so each of them gets its own static look by reference.
const FactionLook& lookOf(Faction faction) {
  switch (faction) {
    case Faction::Kharesh:
      return kKharesh;
    case Faction::Velmari:
      return kVelmari;
    case Faction::Torvane:
      return kTorvane;
  }
  // Reached only for a Faction value that no case names, and such a value gets the Kharesh look.
  return kKharesh;
}

}  // namespace vx::assetgen::ships::warrior
