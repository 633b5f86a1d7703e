// Suns: disc and corona fill the picture and fade out just inside its border.
#include <array>

#include "art/fx_sun.h"
#include "assetgen/mapobjects_painters.h"

namespace vx::assetgen::mapobjects {

namespace {

struct Sun {
  int side;     // picture size, corona included
  double disc;  // disc radius as a fraction of half the picture
  art::SunLook look;
};

art::LightField paintSun(const Sun& sun) {
  art::LightField field(sun.side, sun.side);
  const double half = sun.side / 2.0;
  art::paintSun(field, half, half, half * sun.disc, half, sun.look);
  return field;
}

constexpr Sun kRedSun{420, 0.6, {{1, 0.5, 0.25}, {0.7, 0.12, 0.04}, {0.9, 0.22, 0.06}, 0.8, 0.6, 1101}};
constexpr Sun kWhiteSun{480, 0.32, {{1, 1, 1}, {0.75, 0.85, 1}, {0.6, 0.75, 1}, 2.6, 0.3, 1102}};
constexpr Sun kYellowSun{560, 0.42, {{1, 0.95, 0.7}, {1, 0.6, 0.15}, {1, 0.7, 0.3}, 1.7, 0.8, 1103}};

constexpr std::array<NamedObject, 3> kSuns = {{
    {"redsun", [] { return paintSun(kRedSun); }},
    {"whitesun", [] { return paintSun(kWhiteSun); }},
    {"yellowsun", [] { return paintSun(kYellowSun); }},
}};

}  // namespace

std::span<const NamedObject> suns() { return kSuns; }

}  // namespace vx::assetgen::mapobjects
