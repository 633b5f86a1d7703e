// Nebulae: irregular clouds of coloured gas with a few young stars inside.
#include <array>
#include <cstdint>

#include "art/fx_nebula.h"
#include "art/fx_starfield.h"
#include "art/noise.h"
#include "assetgen/mapobjects_painters.h"

namespace vx::assetgen::mapobjects {

namespace {

using art::Rgb;

constexpr int kWidth = 900, kHeight = 700;

art::LightField paintCloud(const art::NebulaLook& look) {
  art::LightField field(kWidth, kHeight);
  // The cloud stays well inside the picture so its fade never meets the edge.
  const double cx = kWidth / 2.0, cy = kHeight / 2.0, rx = cx * 0.94, ry = cy * 0.94;
  art::paintNebula(field, look, cx, cy, rx, ry);
  // Stars born in the cloud sit where its gas is.
  art::ArtRandom random(look.seed);
  for (int placed = 0, tries = 0; placed < 16 && tries < 400; ++tries) {
    const double u = random.range(-0.7, 0.7), v = random.range(-0.7, 0.7);
    if (art::maxChannel(art::nebulaLight(look, u, v)) < 0.15 * look.brightness) continue;
    art::paintStar(field, cx + u * rx, cy + v * ry, art::mix(look.filament, {1, 1, 1}, 0.6),
                   random.range(1.2, 2.6));
    ++placed;
  }
  return field;
}

constexpr art::NebulaLook kYellow{
    {0.75, 0.55, 0.12}, {0.4, 0.2, 0.03}, {0.85, 0.4, 0.08}, {1, 0.9, 0.55}, 1, 301};
constexpr art::NebulaLook kRed{
    {0.75, 0.12, 0.08}, {0.35, 0.03, 0.05}, {0.85, 0.3, 0.3}, {1, 0.6, 0.45}, 1, 302};
constexpr art::NebulaLook kGreen{
    {0.15, 0.6, 0.25}, {0.03, 0.25, 0.12}, {0.3, 0.65, 0.55}, {0.7, 1, 0.7}, 1, 303};
constexpr art::NebulaLook kBlue{
    {0.15, 0.35, 0.85}, {0.04, 0.1, 0.4}, {0.4, 0.25, 0.8}, {0.65, 0.85, 1}, 1, 304};
constexpr art::NebulaLook kPurple{
    {0.5, 0.15, 0.7}, {0.2, 0.03, 0.35}, {0.75, 0.2, 0.5}, {0.9, 0.65, 1}, 1, 305};

constexpr std::array<NamedObject, 5> kNebulae = {{
    {"yellownebula", [] { return paintCloud(kYellow); }},
    {"rednebula", [] { return paintCloud(kRed); }},
    {"greennebula", [] { return paintCloud(kGreen); }},
    {"bluenebula", [] { return paintCloud(kBlue); }},
    {"purplenebula", [] { return paintCloud(kPurple); }},
}};

}  // namespace

std::span<const NamedObject> nebulae() { return kNebulae; }

}  // namespace vx::assetgen::mapobjects
