#include "art/fx_sun.h"

#include <cmath>

#include "art/fx_noise3.h"
#include "art/noise.h"

namespace vx::art {

namespace {

// The disc at (x, y) in disc radii: hot middle, deeper-coloured limb and cells.
Rgb surface(const SunLook& look, double x, double y) {
  const double facing = std::sqrt(std::max(0.0, 1 - x * x - y * y));
  const double cells = fractalNoise3(Vec3{x, y, facing} * 9, look.seed, 4);
  // Cooler cells and the limb take the deeper colour rather than going grey.
  const double heat = clamp01(std::pow(facing, 0.7) * (0.55 + 0.7 * cells));
  // The corona's glow continues over the limb, so the disc has no dark rim.
  const double rim = smoothstep(0.85, 1, std::hypot(x, y));
  return mix(look.limb, look.centre, heat) * (1 + 0.4 * facing) + look.corona * (0.5 * rim);
}

// The corona at r disc radii: an inner glow and streamers by direction.
Rgb corona(const SunLook& look, double r, double angle) {
  const double out = r - 1;
  const double streamers =
      fractalNoise(std::cos(angle) * 3 + 7, std::sin(angle) * 3 + out * 0.3, look.seed + 2, 4);
  const double inner = std::exp(-out / 0.08);
  const double outer = std::exp(-out / (0.25 * look.coronaReach)) * (0.35 + 1.1 * streamers * streamers);
  const double tongues = look.flares * std::exp(-out / 0.05) *
                         smoothstep(0.55, 0.8, fractalNoise(angle * 6 + 50, out * 12, look.seed + 3, 3));
  return look.corona * (0.9 * inner + 0.6 * outer + tongues);
}

}  // namespace

void paintSun(LightField& field, double cx, double cy, double radius, double extent, const SunLook& look) {
  const double end = extent / radius;
  const auto light = [&](double px, double py) {
    const double x = (px - cx) / radius, y = (py - cy) / radius;
    const double r = std::hypot(x, y);
    // The limb pixel mixes disc and corona by how much of it the disc covers.
    const double cover = clamp01((1 - r) * radius + 0.5);
    const double inside = std::min(1.0, (1 - 0.5 / radius) / std::max(r, 1e-9));
    const Rgb disc = cover > 0 ? surface(look, x * inside, y * inside) : Rgb{};
    const Rgb glow =
        cover < 1 ? corona(look, std::max(r, 1.0), std::atan2(y, x)) * smoothstep(end, 0.8 * end, r) : Rgb{};
    return mix(glow, disc, cover);
  };
  field.addInBox(int(std::floor(cx - extent)), int(std::floor(cy - extent)), int(std::ceil(cx + extent)),
                 int(std::ceil(cy + extent)), light);
}

}  // namespace vx::art
