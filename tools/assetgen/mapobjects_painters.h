#pragma once
// The map object families. Each lists the kinds it paints at zoom 1;
// mapobjects.cpp writes every kind of the map object table at three zooms.
#include <optional>
#include <span>
#include <string_view>

#include "art/fx_light_field.h"
#include "art/fx_planet.h"

namespace vx::assetgen::mapobjects {

using PaintObject = art::LightField (*)();

struct NamedObject {
  std::string_view name;
  PaintObject paint;
};

// A planet or moon: its size on the map at zoom 1, its look and its ground.
struct World {
  int diameter;
  art::PlanetLook look;
  art::Surface surface;
};
// The world of that map object kind, or nothing if the kind is not a world.
std::optional<World> findWorld(std::string_view name);
art::LightField paintWorld(const World& world);

std::span<const NamedObject> suns();
std::span<const NamedObject> nebulae();

// Side of a square picture holding `reach` pixels around its centre, a whole
// multiple of 4 so the pictures for zoom 2 and 4 are exactly 1/2 and 1/4.
int pictureSide(double reach);

}  // namespace vx::assetgen::mapobjects
