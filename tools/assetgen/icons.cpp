// The desktop icon: the Concord emblem, the player's own crest, in every
// size the hicolor theme asks for, with its transparent surround kept.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "assetgen/emblems_designs.h"
#include "assetgen/generators.h"
#include "frontend/menu_layout.h"

namespace vx::assetgen {

namespace {

constexpr std::array kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The emblem is painted once at its own size; its glows are pixel work that
// does not follow a scaled drawing, so every icon is resampled from it.
art::ArtImage resampled(art::ArtImage& emblem, int size) {
  art::ArtImage icon(size, size);
  cairo_t* cr = icon.cr();
  const double scale = double(size) / emblem.width();
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, emblem.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  return icon;
}

}  // namespace

void generateIcons(const std::filesystem::path& themeDir) {
  art::ArtImage emblem(menu::kEmblemSize, menu::kEmblemSize);
  emblems::paintConcord(emblem);
  cairo_surface_flush(emblem.surface());
  for (const int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = themeDir / "hicolor" / name / "apps";
    std::filesystem::create_directories(folder);
    art::ArtImage icon = resampled(emblem, size);
    cairo_surface_flush(icon.surface());
    const std::filesystem::path file = folder / "vexlor.png";
    if (cairo_surface_write_to_png(icon.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace vx::assetgen
