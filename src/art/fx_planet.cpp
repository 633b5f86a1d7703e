#include "art/fx_planet.h"

#include <cmath>

#include "art/noise.h"

namespace vx::art {

namespace {

// How a planet sits in view space: its axis leans toward the viewer and turns
// in the picture, and it spins about that axis.
class PlanetFrame {
 public:
  explicit PlanetFrame(const PlanetLook& look) : look_(look) {}
  Vec3 toPlanet(const Vec3& view) const {
    return rotatedY(rotatedX(rotatedZ(view, -look_.axisAngle), look_.poleTilt), -look_.spin);
  }
  Vec3 axis() const { return rotatedZ(rotatedX({0, 1, 0}, -look_.poleTilt), look_.axisAngle); }

 private:
  const PlanetLook& look_;
};

Rgb over(const Rgb& below, const Rgb& above, double alpha) { return mix(below, above, clamp01(alpha)); }

class PlanetShader {
 public:
  PlanetShader(double radius, const PlanetLook& look, const Surface& surface, const Vec3& light)
      : radius_(radius), look_(look), surface_(surface), light_(light), frame_(look), axis_(frame_.axis()) {}

  // The colour at (x, y) in planet radii from the centre, over `background`.
  Rgb operator()(double x, double y, const Rgb& background) const {
    const double r = std::hypot(x, y);
    const double coverage = clamp01((1 - r) * radius_ + 0.5);
    const Ring ring = ringAt(x, y);
    const double sphereZ = coverage > 0 ? std::sqrt(std::max(0.0, 1 - r * r)) : -2;
    Rgb color = background;
    if (ring.alpha > 0 && ring.z < sphereZ) color = over(color, ring.color, ring.alpha);
    if (coverage > 0) color = over(color, sphere(x, y, r), coverage);
    color += halo(x, y, r) * (1 - coverage);
    if (ring.alpha > 0 && ring.z >= sphereZ) color = over(color, ring.color, ring.alpha);
    return color;
  }

 private:
  struct Ring {
    Rgb color;
    double alpha = 0, z = 0;
  };

  // Band density of the ring at distance rho from the centre (0 outside it).
  double ringDensity(double rho) const {
    const RingLook& ring = *look_.ring;
    const double edge = 1 / radius_;
    const double inside = smoothstep(ring.inner - edge, ring.inner + edge, rho) *
                          smoothstep(ring.outer + edge, ring.outer - edge, rho);
    if (inside <= 0) return 0;
    const double across = (rho - ring.inner) / (ring.outer - ring.inner);
    const double bands = fractalNoise(across * 24, 0.5, ring.seed, 4);
    const double gap = smoothstep(0.015, 0.04, std::abs(across - 0.62));  // a dark division
    return ring.opacity * inside * gap * smoothstep(0.2, 0.65, bands);
  }

  Ring ringAt(double x, double y) const {
    if (!look_.ring || std::abs(axis_.z) < 1e-3) return {};
    const Vec3 point{x, y, -(axis_.x * x + axis_.y * y) / axis_.z};
    const double rho = length(point);
    const double density = ringDensity(rho);
    if (density <= 0) return {};
    double lit = 0.45 + 0.55 * std::abs(dot(axis_, light_));
    const double toward = -dot(point, light_);
    if (toward > 0 && length(point + light_ * toward) < 1) lit *= 0.06;  // in the planet's shadow
    const double grain = 0.75 + 0.5 * fractalNoise(rho * 9, 3.3, look_.ring->seed + 1, 3);
    return {look_.ring->color * (grain * lit), density, point.z};
  }

  // Light reaching a point of the sphere past the ring.
  double ringShadow(const Vec3& point) const {
    if (!look_.ring) return 1;
    const double across = dot(axis_, light_);
    if (std::abs(across) < 1e-3) return 1;
    const double t = -dot(axis_, point) / across;
    if (t <= 0) return 1;
    return 1 - 0.8 * ringDensity(length(point + light_ * t));
  }

  Vec3 tilted(const Vec3& normal) const {
    if (look_.relief == 0 || !surface_.height) return normal;
    // Height differences a pixel east and north tilt the normal.
    const double step = 1 / radius_;
    Vec3 east = cross(axis_, normal);
    if (length(east) < 1e-6) east = {1, 0, 0};
    east = normalized(east);
    const Vec3 north = cross(normal, east);
    const auto heightAt = [&](const Vec3& offset) {
      return surface_.height(frame_.toPlanet(normalized(normal + offset * step)));
    };
    const double here = heightAt({});
    const double slopeEast = (heightAt(east) - here) / step;
    const double slopeNorth = (heightAt(north) - here) / step;
    return normalized(normal - (east * slopeEast + north * slopeNorth) * look_.relief);
  }

  Rgb sphere(double x, double y, double r) const {
    // Shade the limb pixels at a point just inside it.
    const double limit = 1 - 0.5 / radius_;
    if (r > limit) {
      x *= limit / r;
      y *= limit / r;
    }
    const Vec3 normal{x, y, std::sqrt(std::max(0.0, 1 - x * x - y * y))};
    const SurfaceSample ground = surface_.ground(frame_.toPlanet(normal));
    const double facing = dot(normal, light_);
    const double day = smoothstep(-0.12, 0.25, facing) * ringShadow(normal);
    return withAir(lit(ground, normal, facing, day), normal.z, facing, day);
  }

  // The ground in sunlight, clouds over it, and its own lights in the dark.
  Rgb lit(const SurfaceSample& ground, const Vec3& normal, double facing, double day) const {
    const Vec3 bumped = tilted(normal);
    Rgb color = ground.albedo * (day * (0.12 + std::max(0.0, dot(bumped, light_))));
    const Vec3 halfway = normalized(light_ + Vec3{0, 0, 1});
    color += Rgb{1, 0.97, 0.9} * (ground.gloss * day * std::pow(std::max(0.0, dot(bumped, halfway)), 70));
    if (ground.cloud > 0)
      color = mix(color, look_.cloudColor * (day * (0.15 + 0.95 * std::max(0.0, facing))), ground.cloud);
    // A floor keeps the night side a dark disc rather than a hole: pictures
    // are drawn with black as the transparent colour.
    color += ground.albedo * 0.05 + Rgb{0.05, 0.06, 0.1};
    // Glowing cracks lie in trenches whose walls hide them toward the limb.
    return color + ground.glow * ((1 - 0.5 * day) * (0.3 + 0.7 * normal.z)) + ground.nightLights * (1 - day);
  }

  // Looking through more air toward the limb: haze and a glowing rim by day.
  Rgb withAir(const Rgb& color, double towardViewer, double facing, double day) const {
    const double rim = std::pow(1 - towardViewer, 2.5) * smoothstep(-0.25, 0.5, facing);
    return mix(color, look_.atmosphere * day, 0.35 * rim) + look_.atmosphere * (0.9 * rim);
  }

  // The atmosphere seen edge-on around the disc, on its lit side.
  Rgb halo(double x, double y, double r) const {
    if (maxChannel(look_.atmosphere) <= 0) return {};
    r = std::max(r, 1.0);
    const double depth = look_.atmosphereDepth;
    const double lit = smoothstep(-0.35, 0.7, (x * light_.x + y * light_.y) / r);
    const double fade = std::exp(-(r - 1) / depth) * smoothstep(1 + 4 * depth, 1 + 2 * depth, r);
    return look_.atmosphere * (0.85 * lit * fade);
  }

  double radius_;
  const PlanetLook& look_;
  const Surface& surface_;
  Vec3 light_;
  PlanetFrame frame_;
  Vec3 axis_;
};

}  // namespace

double planetReach(const PlanetLook& look) {
  return std::max(1 + 4 * look.atmosphereDepth, look.ring ? look.ring->outer : 1.0);
}

void paintPlanet(LightField& field, double cx, double cy, double radius, const PlanetLook& look,
                 const Surface& surface, const Vec3& light) {
  const PlanetShader shader(radius, look, surface, light);
  const double reach = planetReach(look) * radius + 2;
  const int left = std::max(0, int(std::floor(cx - reach))),
            right = std::min(field.width(), int(std::ceil(cx + reach)));
  const int top = std::max(0, int(std::floor(cy - reach))),
            bottom = std::min(field.height(), int(std::ceil(cy + reach)));
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      Rgb& pixel = field.at(x, y);
      pixel = shader((x + 0.5 - cx) / radius, (y + 0.5 - cy) / radius, pixel);
    }
}

}  // namespace vx::art
