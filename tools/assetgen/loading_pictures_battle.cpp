// Loading pictures of danger: hits, torpedoes, rock fields and lonely watches.
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/fx_nebula.h"
#include "art/fx_sparks.h"
#include "art/fx_starfield.h"
#include "art/fx_sun.h"
#include "art/fx_vector.h"
#include "art/noise.h"
#include "assetgen/effects_painters.h"
#include "assetgen/loading_pictures_scene.h"
#include "assetgen/loading_pictures_ships.h"

namespace vx::assetgen::loading {

namespace {

using art::Rgb;

// Nebula watch: a lone cruiser keeping watch at the edge of a vast cloud.
art::LightField nebulaWatch() {
  // Density 0.8 gives 560 stars. Two nebula layers then overlap: the large purple cloud and a
  // smaller blue one.
  art::LightField scene = starryBackdrop(11, 0.8);
  art::paintNebula(scene, {{0.5, 0.12, 0.6}, {0.18, 0.03, 0.3}, {0.85, 0.25, 0.35}, {1, 0.7, 0.85}, 0.9, 51},
                   300, 160, 420, 260);
  art::paintNebula(scene, {{0.1, 0.45, 0.6}, {0.02, 0.12, 0.25}, {0.2, 0.3, 0.7}, {0.6, 1, 1}, 0.5, 52}, 120,
                   90, 220, 150);
  const std::array ships = {
      Ship{Hull::Lancer, &kConcordLivery, 520, 285, -2.55, 85, 0.3},
      Ship{Hull::Lancer, &kConcordLivery, 600, 220, -2.5, 30, 0.3},
  };
  paintShips(scene, ships);
  return scene;
}

// Hard hit: a battleship torn open by a torpedo strike, debris flying.
art::LightField hardHit() {
  art::LightField scene = starryBackdrop(12);
  art::paintNebula(scene, {{0.6, 0.25, 0.05}, {0.25, 0.08, 0.02}, {0.7, 0.15, 0.05}, {1, 0.7, 0.3}, 0.35, 53},
                   420, 140, 300, 170);
  // Position, heading and length of the battleship. The hit point and the second explosion are
  // derived from them.
  constexpr double kX = 330, kY = 200, kHeading = 0.22, kLength = 320;
  const std::array ships = {
      Ship{Hull::Talon, &kKhareshLivery, 70, 60, 0.35, 50},
      Ship{Hull::Bastion, &kTorvaneLivery, kX, kY, kHeading, kLength, 0.35},
  };
  paintShips(scene, ships);
  // The torpedo's path, ending where it struck amidships.
  const double hitX = kX - 0.08 * kLength * std::cos(kHeading),
               hitY = kY - 0.08 * kLength * std::sin(kHeading) + 25;
  scene.addStreak(0, 20, hitX, hitY, 1.5, {}, Rgb{1, 0.5, 0.15} * 0.8);
  // Each explosion image is placed by its top-left corner, so subtracting half its size (130 or
  // 65) centres it on the point.
  scene.cover(effects::shipExplosion(6, 260), int(hitX) - 130, int(hitY) - 130);
  scene.cover(effects::shipExplosion(9, 130), int(kX + 90) - 65, int(kY + 10) - 65);
  // Hull fragments thrown clear, still glowing at their torn edges.
  art::ArtRandom random(54);
  // Fragments are drawn on their own image and composited after their glows are added, so each
  // dark body sits over its glow.
  art::ArtImage debris(kWidth, kHeight);
  cairo_t* cr = debris.cr();
  for (int i = 0; i < 18; ++i) {
    // Thrown out sideways, clear of the hull.
    const double side = random.real() < 0.5 ? -1 : 1;
    const double angle = kHeading + side * std::numbers::pi / 2 + random.range(-0.8, 0.8);
    const double reach = random.range(90, 200);
    // The vertical offset is squashed to 70 percent, flattening the scatter.
    const double x = hitX + std::cos(angle) * reach, y = hitY + std::sin(angle) * reach * 0.7;
    const double size = random.range(3, 10);
    // The path is built in a translated, rotated space. Cairo fixes path points as they are added,
    // so restoring before the fill keeps the shape while dropping the transform.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, random.range(0, 3));
    cairo_move_to(cr, -size, -size * 0.4);
    cairo_line_to(cr, size * 0.8, -size * 0.6);
    cairo_line_to(cr, size, size * 0.3);
    cairo_line_to(cr, -size * 0.5, size * 0.5);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.28, 0.24, 0.18);
    cairo_fill(cr);
    // Each glow's radius is 1.5 times the fragment size.
    scene.addGlow(x, y, size * 1.5, Rgb{1, 0.45, 0.1} * 0.5);
  }
  scene.composite(debris);
  return scene;
}

// An irregular lump of rock, lit from `light` (view space).
void paintAsteroid(art::LightField& scene, double cx, double cy, double radius, std::uint32_t seed,
                   const art::Vec3& light) {
  // Per-pixel shader that works in units of the radius. The noise-driven bulge stretches the
  // outline by angle, and the rock's edge falls where r reaches 1.
  const auto rock = [&](double px, double py) {
    const double x = (px - cx) / radius, y = (py - cy) / radius;
    const double angle = std::atan2(y, x);
    const double bulge =
        0.75 + 0.5 * art::fractalNoise(std::cos(angle) * 1.3 + seed, std::sin(angle) * 1.3, seed, 3);
    const double r = std::hypot(x, y) / bulge;
    // (1 - r) * radius * bulge is roughly the pixel distance inside the edge. The +0.5 gives a
    // half-covered pixel exactly on the edge, an antialiased rim.
    const double cover = art::clamp01((1 - r) * radius * bulge + 0.5);
    if (cover <= 0) return Rgb{};
    const double u = x / bulge, v = y / bulge;
    // Near the rim u and v can reach slightly past the unit disc. The 0.02 floor keeps the square
    // root real and the normal facing the viewer.
    const art::Vec3 normal = art::normalized({u, v, std::sqrt(std::max(0.02, 1 - u * u - v * v))});
    const double grain = art::fractalNoise(x * 4 + 9, y * 4, seed + 1, 5);
    // Lambert shading is scaled by surface grain, and a 0.03 floor keeps the shadowed side faintly
    // visible.
    const double lit = std::max(0.0, art::dot(normal, light)) * (0.55 + 0.7 * grain) + 0.03;
    return Rgb{0.45, 0.4, 0.35} * (lit * cover);
  };
  // The box reaches 1.4 radii from the centre, plus one pixel for truncation. That gives room for
  // outlines bulging past the nominal radius.
  scene.addInBox(int(cx - 1.4 * radius), int(cy - 1.4 * radius), int(cx + 1.4 * radius) + 1,
                 int(cy + 1.4 * radius) + 1, rock);
}

// Asteroids: ships threading a field of tumbling rock under a far sun.
art::LightField asteroids() {
  art::LightField scene = starryBackdrop(13);
  art::paintSun(scene, 640, 20, 12, 200, {{1, 0.95, 0.8}, {1, 0.7, 0.3}, {1, 0.75, 0.4}, 3, 0.4, 55});
  const art::Vec3 light = art::normalized({0.7, -0.5, 0.5});
  art::ArtRandom random(56);
  for (int i = 0; i < 34; ++i) {
    // Cubing a uniform value skews sizes toward small rocks. For example, 0.5 gives 4 + 40 * 0.125
    // = 9.
    const double radius = 4 + 40 * std::pow(random.real(), 3);
    paintAsteroid(scene, random.range(0, kWidth), random.range(0, kHeight), radius, 560u + std::uint32_t(i),
                  light);
  }
  const std::array ships = {
      Ship{Hull::Hauler, &kTorvaneLivery, 250, 200, 0.1, 110},
      Ship{Hull::Lancer, &kTorvaneLivery, 380, 130, 0.05, 70},
  };
  // Ships get the same light direction's x and y as the rocks, so both are lit from one side.
  paintShips(scene, ships, light.x, light.y);
  paintAsteroid(scene, 90, 330, 70, 590, light);  // a big one drifting across the foreground
  return scene;
}

// Quantum: a blue-white warhead streaking toward its target.
art::LightField quantum() {
  art::LightField scene = starryBackdrop(14);
  art::paintNebula(scene, {{0.1, 0.25, 0.7}, {0.03, 0.06, 0.3}, {0.3, 0.2, 0.7}, {0.6, 0.8, 1}, 0.35, 57},
                   200, 200, 260, 160);
  const std::array ships = {Ship{Hull::Bastion, &kKhareshLivery, 540, 150, 2.85, 240, 0.6}};
  paintShips(scene, ships);
  // The target's shield lights up where the warhead will strike.
  scene.add([](double x, double y) {
    const double r = std::hypot((x - 520) / 140, (y - 160) / 95);
    const double side = art::smoothstep(0.2, -0.9, (x - 520) / 140);
    return Rgb{0.2, 1, 0.4} * (0.35 * side * std::exp(-(r - 1) * (r - 1) / 0.004));
  });
  constexpr double kX = 320, kY = 190;
  // The trail starts off the left edge at (-20, 265) and ends at the warhead.
  scene.addStreak(-20, 265, kX, kY, 3, {}, Rgb{0.3, 0.55, 1} * 1.2);
  art::ArtRandom random(58);
  // Sparks are spread along the trail with up to 6 px of jitter. Their brightness rises with t,
  // from 0.5 at the start to 1.3 at the warhead.
  for (int i = 0; i < 40; ++i) {
    const double t = random.real();
    art::paintStar(scene, art::lerp(-20, kX, t) + random.range(-6, 6),
                   art::lerp(265, kY, t) + random.range(-6, 6), {0.6, 0.8, 1}, 0.5 + 0.8 * t);
  }
  // A wide blue halo plus a tight, brighter white core form the warhead's head.
  scene.addGlow(kX, kY, 70, Rgb{0.25, 0.45, 1} * 1.1);
  scene.addGlow(kX, kY, 20, Rgb{1, 1, 1} * 1.8);
  scene.addStreak(kX - 120, kY, kX, kY, 1.2, {}, Rgb{0.6, 0.8, 1});  // a lens streak
  scene.addStreak(kX + 120, kY, kX, kY, 1.2, {}, Rgb{0.6, 0.8, 1});
  return scene;
}

// Colour ramp for the embers, running from dark red at 0 to orange at 1.
constexpr art::RampStop kEmberHeat[] = {{0, {0.4, 0.05, 0}}, {1, {1, 0.5, 0.15}}};

// Last light: a lone ship drifting past wreckage as a red sun dies.
art::LightField lastLight() {
  art::LightField scene = starryBackdrop(15, 0.6);
  art::paintSun(scene, 720, 260, 240, 430,
                {{0.9, 0.3, 0.1}, {0.45, 0.05, 0.02}, {0.6, 0.1, 0.03}, 1.2, 0.5, 59});
  const std::array ships = {
      Ship{Hull::Lancer, &kShadowLivery, 140, 230, 2.3, 95, 0, 0.55},  // the wreck, gutted aft
      Ship{Hull::Lancer, &kConcordLivery, 300, 120, 3.0, 80, 0.35},
  };
  paintShips(scene, ships, 0.9, 0.2);
  const art::SparkBurst embers({.count = 14,
                                .minReach = 0.3,
                                .drag = 2,
                                .minLife = 0.9,
                                .trail = 0.03,
                                .width = 0.6,
                                .heat = kEmberHeat},
                               60);
  // The burst is centred on the wreck at (140, 230), the same position as the gutted ship above.
  embers.paint(scene, 0.7, 140, 230, 70, 50);
  return scene;
}

// painterFor looks up these file names, so each must match an entry in assets::kLoadingPictures.
constexpr std::array<NamedScene, 5> kScenes = {{
    {"nebulawatch.jpg", nebulaWatch},
    {"hardhit.jpg", hardHit},
    {"asteroids.jpg", asteroids},
    {"quantum.jpg", quantum},
    {"lastlight.jpg", lastLight},
}};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole program.
std::span<const NamedScene> battleScenes() { return kScenes; }

}  // namespace vx::assetgen::loading
