// Writes the loading pictures, in the order of the loading picture table.
#include <array>
#include <stdexcept>
#include <string>

#include "art/fx_planet.h"
#include "art/fx_post.h"
#include "art/fx_starfield.h"
#include "assetgen/generators.h"
#include "assetgen/loading_pictures_scene.h"
#include "assetgen/mapobjects_painters.h"
#include "assets/asset_tables.h"

namespace vx::assetgen {

namespace loading {

// The star count scales linearly from 700. For example, density 0.8 gives int(560) stars.
art::LightField starryBackdrop(std::uint64_t seed, double density) {
  art::LightField scene(kWidth, kHeight);
  art::paintStarfield(scene, int(700 * density), seed);
  return scene;
}

void setColor(cairo_t* cr, const art::Rgb& color, double alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

// Throws std::logic_error naming the kind when mapobjects has no world of that name, so a typo in
// a scene stops generation.
void paintWorldAt(art::LightField& scene, std::string_view kind, double x, double y, double radius) {
  const auto world = mapobjects::findWorld(kind);
  if (!world) throw std::logic_error("no world " + std::string(kind));
  art::paintPlanet(scene, x, y, radius, world->look, world->surface);
}

namespace {

// A two-pixel bevel: lit on the top and left edges, shaded on the others.
void addFrame(art::LightField& scene) {
  // Ring 1 is dimmed by 35 percent, so its lit colour is kLit scaled by 0.65, which gives a red
  // component of 0.273.
  constexpr art::Rgb kLit{0.42, 0.47, 0.56}, kShade{0.14, 0.16, 0.2};
  const int w = scene.width(), h = scene.height();
  // Ring i sits i pixels in from the edge. Within a ring, the columns are written after the rows,
  // so the top-right corner pixel ends shaded and the bottom-left ends lit.
  for (int i = 0; i < 2; ++i) {
    const art::Rgb lit = kLit * (1 - 0.35 * i), shade = kShade * (1 - 0.35 * i);
    for (int x = i; x < w - i; ++x) {
      scene.at(x, i) = lit;
      scene.at(x, h - 1 - i) = shade;
    }
    for (int y = i; y < h - i; ++y) {
      scene.at(i, y) = lit;
      scene.at(w - 1 - i, y) = shade;
    }
  }
}

}  // namespace

// The frame overwrites pixels directly and comes last, so neither bloom nor vignette touches it.
void finish(art::LightField& scene) {
  art::addBloom(scene, 0.9, 6, 0.45);
  art::applyVignette(scene, 0.55);
  addFrame(scene);
}

}  // namespace loading

namespace {

// JPEG quality passed to AssetOutput::jpeg for every loading picture.
constexpr int kQuality = 88;

// Searches the fleet, battle, place and yard families in that order and returns the first scene
// whose file matches. It throws if none does.
loading::PaintScene painterFor(std::string_view file) {
  for (const auto& family :
       {loading::fleetScenes(), loading::battleScenes(), loading::placeScenes(), loading::yardScenes()})
    for (const auto& scene : family)
      if (scene.file == file) return scene.paint;
  throw std::logic_error("no painter for loading picture " + std::string(file));
}

}  // namespace

// Walks assets::kLoadingPictures in table order, so every entry there must have a scene in one of
// the families. Each picture is finished, then written under "loading/".
void generateLoadingPictures(AssetOutput& out) {
  for (const char* file : assets::kLoadingPictures) {
    art::LightField scene = painterFor(file)();
    loading::finish(scene);
    art::ArtImage image = scene.toImage(0);
    out.jpeg(std::string("loading/") + file, image, kQuality);
  }
}

}  // namespace vx::assetgen
