#pragma once
// The effect picture families. Each family lists the effect files it paints;
// effects.cpp looks every file of the effect table up here.
#include <functional>
#include <span>
#include <string_view>

#include "art/fx_light_field.h"
#include "assets/asset_tables.h"

namespace vx::assetgen::effects {

using PaintEffect = art::LightField (*)(const assets::ParticleFile& file);

struct NamedEffect {
  std::string_view name;
  PaintEffect paint;
  bool numbered = false;  // also covers name + one digit: a pre-scaled series
};

std::span<const NamedEffect> projectileEffects();  // torpedoes, pulse bolts, glow
std::span<const NamedEffect> explosionEffects();   // explosions, hull hits, sparks
std::span<const NamedEffect> shieldEffects();
std::span<const NamedEffect> smokeEffects();

// One frame of the ship explosion, painted square at any size.
art::LightField shipExplosion(int frame, int size);

// Picture coordinates mapped to [-1, 1] across a cell (or whole picture), so
// one painter serves every cell size; the game stretches cells to squares.
struct CellSpace {
  CellSpace(double width, double height) : width(width), height(height) {}
  explicit CellSpace(const art::LightField& cell) : CellSpace(cell.width(), cell.height()) {}
  double u(double x) const { return 2 * x / width - 1; }
  double v(double y) const { return 2 * y / height - 1; }
  double width, height;
};

// Paints the animation one frame at a time into cells of one row.
using PaintFrame = std::function<void(art::LightField& cell, int frame)>;
art::LightField paintStrip(const assets::ParticleFile& file, const PaintFrame& paintFrame);

}  // namespace vx::assetgen::effects
