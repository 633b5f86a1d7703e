// The faction emblems "menu/znak1.bmp" .. "znak8.bmp", in tab order.
#include <array>
#include <string>

#include "art/menu_cutout.h"
#include "assetgen/emblems_designs.h"
#include "assetgen/generators.h"
#include "frontend/menu_layout.h"

namespace vx::assetgen {

namespace {

using PaintEmblem = void (*)(art::ArtImage&);

// Concord, Kharesh, Velmari, Torvane, Synthex, Primacy, others, special.
constexpr std::array<PaintEmblem, assets::kEmblemCount> kTabOrder = {
    emblems::paintConcord, emblems::paintKharesh, emblems::paintVelmari, emblems::paintTorvane,
    emblems::paintSynthex, emblems::paintPrimacy, emblems::paintOthers,  emblems::paintSpecial,
};

}  // namespace

void generateEmblems(AssetOutput& out) {
  for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
    art::ArtImage emblem(menu::kEmblemSize, menu::kEmblemSize);
    kTabOrder[i](emblem);
    art::clearNearBlack(emblem);
    out.bmp("menu/znak" + std::to_string(i + 1) + ".bmp", emblem);
  }
}

}  // namespace vx::assetgen
