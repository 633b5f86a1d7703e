#pragma once
// Shared pieces of the loading pictures: the canvas, backdrops and the
// finishing pass that gives every picture the same cinematic look.
#include <cairo.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "art/fx_light_field.h"

namespace vx::assetgen::loading {

inline constexpr int kWidth = 650, kHeight = 360;

using PaintScene = art::LightField (*)();

struct NamedScene {
  std::string_view file;
  PaintScene paint;
};

std::span<const NamedScene> fleetScenes();   // formations, convoys, fighters, flagships
std::span<const NamedScene> battleScenes();  // hits, torpedoes, asteroids, the lone ship
std::span<const NamedScene> placeScenes();   // stations, strange suns and a ring world
std::span<const NamedScene> yardScenes();    // shipyards and docks

// A black picture with stars, `density` scaling the usual number of them.
art::LightField starryBackdrop(std::uint64_t seed, double density = 1);

// The world of a map object kind (planet or moon) at any place and size.
void paintWorldAt(art::LightField& scene, std::string_view kind, double x, double y, double radius);

// Materials of stations and docks.
inline constexpr art::Rgb kMetal{0.38, 0.4, 0.44};
inline constexpr art::Rgb kWorkLight{1, 0.85, 0.6};

// Sets a Cairo source colour from a light value.
void setColor(cairo_t* cr, const art::Rgb& color, double alpha = 1);

// Bloom, vignette and a thin bevelled frame.
void finish(art::LightField& scene);

}  // namespace vx::assetgen::loading
