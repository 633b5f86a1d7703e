/*
 * Supplies the Synthex materials. crystal builds a faceted ReliefPart and plate builds a slab one;
 * both use mottled noise over the crystal grey (darker for plates) and share the glassy finish.
 * fittings derives mount colours and sizes from the sprite length.
 */
#include "assetgen/ships/hulls_exotic_synthex_style.h"

#include "art/noise.h"

namespace vx::assetgen::ships::exotic::synthex {

namespace {

constexpr art::Finish kGlassy{0.12, 0.12, 8, art::rgb8(190, 255, 215)};

// Large soft patches keep the dark surfaces from looking painted flat.
art::Texture mottled(const art::Rgb& base, std::uint32_t seed) {
  return [base, seed](art::Point2 p, double) {
    // The noise is sampled every 23 px, which keeps the patches large; the seed keeps neighbouring
    // parts from mottling alike.
    return art::Texel{base * (0.85 + 0.3 * art::valueNoise(p.x / 23, p.y / 23, seed)), {}, 0};
  };
}

}  // namespace

art::ReliefPart crystal(std::vector<art::Contour> contours, double slope, double table, double shadow,
                        std::uint32_t seed) {
  // The facet height is slope × table: slope 0.9 with a 5 px table gives 4.5.
  return {std::move(contours), {art::Profile::Facet, table, slope * table}, mottled(kCrystal, seed), kGlassy, shadow};
}

art::ReliefPart plate(std::vector<art::Contour> contours, double bevel, double shadow, std::uint32_t seed) {
  return {std::move(contours), {art::Profile::Slab, bevel, bevel}, mottled(kCrystal * 0.6, seed), kGlassy, shadow};
}

// The last value grows with length: a length of 100 gives 100/20 + 2 = 7.
Fittings fittings(int length) { return {art::rgb8(70, 80, 78), kGlow, kGlow, fittingSize(length), length / 20.0 + 2}; }

}  // namespace vx::assetgen::ships::exotic::synthex
