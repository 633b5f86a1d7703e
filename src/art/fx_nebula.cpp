#include "art/fx_nebula.h"

#include <cmath>

#include "art/noise.h"

namespace vx::art {

Rgb nebulaLight(const NebulaLook& look, double u, double v) {
  const double r = std::hypot(u, v);
  if (r >= 1) return {};
  const std::uint32_t seed = look.seed;
  // Warp space by noise so the gas curls instead of sitting in blobs.
  const double warpU = fractalNoise(u * 1.4 + 3, v * 1.4, seed, 3) - 0.5;
  const double warpV = fractalNoise(u * 1.4 + 11, v * 1.4 + 5, seed + 1, 3) - 0.5;
  const double qu = u + 0.7 * warpU, qv = v + 0.7 * warpV;

  // The outline bulges and dents by direction; the gas thins toward it.
  const double angle = std::atan2(qv, qu);
  const double outline =
      0.7 + 0.45 * fractalNoise(std::cos(angle) * 1.5 + 20, std::sin(angle) * 1.5, seed + 2, 3);
  const double reach = std::hypot(qu, qv) / outline;
  const double envelope = smoothstep(1, 0.3, reach) * smoothstep(1, 0.75, r);
  if (envelope <= 0) return {};

  // A soft glow gives the cloud volume; the noisy gas and strands sit in it.
  const double haze = 0.3 * envelope * envelope;
  const double gas = clamp01((fractalNoise(qu * 2.6, qv * 2.6, seed + 3, 6) - 0.28) * 2.2) * envelope + haze;
  const double strands = fractalNoise(qu * 3.2 + 40, qv * 3.2, seed + 4, 5);
  const double filament = std::pow(1 - std::abs(2 * strands - 1), 6) * envelope;
  const double dust = smoothstep(0.5, 0.7, fractalNoise(qu * 2 + 60, qv * 2 + 60, seed + 5, 4));
  const double hue = smoothstep(0.35, 0.65, fractalNoise(qu * 1.2 + 80, qv * 1.2, seed + 6, 3));

  const Rgb color = mix(mix(look.edge, look.body, smoothstep(0, 0.6, gas)), look.accent, 0.6 * hue);
  const Rgb light = color * (gas * (1 - 0.75 * dust)) + look.filament * (0.6 * filament * (1 - 0.5 * dust));
  return light * look.brightness;
}

void paintNebula(LightField& field, const NebulaLook& look, double cx, double cy, double rx, double ry) {
  const auto cloud = [&](double x, double y) { return nebulaLight(look, (x - cx) / rx, (y - cy) / ry); };
  field.addInBox(int(std::floor(cx - rx)), int(std::floor(cy - ry)), int(std::ceil(cx + rx)),
                 int(std::ceil(cy + ry)), cloud);
}

}  // namespace vx::art
