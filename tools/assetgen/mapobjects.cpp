// Writes every map object kind at zoom 1, 2 and 4: name.jpg, name2.jpg, name3.jpg.
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/fx_post.h"
#include "assetgen/generators.h"
#include "assetgen/mapobjects_painters.h"
#include "assets/asset_tables.h"

namespace vx::assetgen {

namespace mapobjects {

// Rounds twice the reach plus 4 pixels of margin up to a multiple of 4: reach 151 gives (302 + 4)
// / 4 = 76.5, ceiling 77, side 308.
int pictureSide(double reach) { return 4 * int(std::ceil((2 * reach + 4) / 4)); }

}  // namespace mapobjects

namespace {

constexpr int kQuality = 90;

art::LightField paintObject(std::string_view name) {
  // Worlds are tried first, then suns, then nebulae; the first name match wins.
  if (const auto world = mapobjects::findWorld(name)) return mapobjects::paintWorld(*world);
  for (const auto& family : {mapobjects::suns(), mapobjects::nebulae()})
    for (const auto& object : family)
      if (object.name == name) return object.paint();
  // A name in the map object table with no painter in any family ends the run with this error.
  throw std::logic_error("no painter for map object " + std::string(name));
}

void writeZoom(AssetOutput& out, const std::string& path, const art::LightField& field) {
  art::ArtImage image = field.toImage();
  out.jpeg(path, image, kQuality);
}

}  // namespace

void generateMapObjects(AssetOutput& out) {
  for (const char* name : assets::kMapObjectNames) {
    const art::LightField full = paintObject(name);
    const std::string base = std::string("game/mapobjects/") + name;
    writeZoom(out, base + ".jpg", full);
    // Zoom 2 and 4 shrink the one full-size field by 2 and 4 instead of painting it again.
    writeZoom(out, base + "2.jpg", art::downsampled(full, 2));
    writeZoom(out, base + "3.jpg", art::downsampled(full, 4));
  }
}

}  // namespace vx::assetgen
