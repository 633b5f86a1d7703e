// Loading pictures of places: a station, strange suns and a ring world.
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "art/fx_starfield.h"
#include "art/fx_sun.h"
#include "art/noise.h"
#include "assetgen/loading_pictures_scene.h"
#include "assetgen/loading_pictures_ships.h"

namespace vx::assetgen::loading {

namespace {

using art::Rgb;
constexpr double kTau = 2 * std::numbers::pi;

// Outpost: a ring station turning above an ice world, traffic arriving.
void drawStation(cairo_t* cr, double cx, double cy, double radius) {
  // One diagonal gradient, bright at the top left and dark at the bottom right, shades every metal
  // part and is released at the end.
  cairo_pattern_t* shade = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
  cairo_pattern_add_color_stop_rgb(shade, 0, kMetal.r * 1.3, kMetal.g * 1.3, kMetal.b * 1.3);
  cairo_pattern_add_color_stop_rgb(shade, 1, kMetal.r * 0.25, kMetal.g * 0.25, kMetal.b * 0.25);
  // Spokes, then the ring (an annulus), then the hub over them.
  cairo_set_line_width(cr, radius * 0.07);
  for (int i = 0; i < 4; ++i) {
    const double angle = kTau * i / 4 + 0.4;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(angle) * radius, cy + std::sin(angle) * radius);
  }
  cairo_set_source(cr, shade);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius * 1.12, 0, kTau);
  // The inner circle runs the opposite way, so under Cairo's default nonzero fill rule it cuts a
  // hole and the fill covers only the band between 0.9 and 1.12 radii.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, radius * 0.9, kTau, 0);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  setColor(cr, kMetal * 0.15);
  cairo_stroke(cr);
  for (int i = 0; i < 24; ++i) {  // ring segments
    const double angle = kTau * i / 24;
    cairo_move_to(cr, cx + std::cos(angle) * radius * 0.9, cy + std::sin(angle) * radius * 0.9);
    cairo_line_to(cr, cx + std::cos(angle) * radius * 1.12, cy + std::sin(angle) * radius * 1.12);
  }
  cairo_stroke(cr);
  // Each module is added to the path in a rotated frame; Cairo keeps path points in device space,
  // so restoring the state leaves them in place, and all eight are filled together below.
  for (int i = 0; i < 8; ++i) {  // habitat modules on the rim
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kTau * i / 8 + 0.2);
    cairo_rectangle(cr, radius * 1.08, -radius * 0.09, radius * 0.12, radius * 0.18);
    cairo_restore(cr);
  }
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  setColor(cr, kMetal * 0.15);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - radius * 0.05, cy - radius * 0.55, radius * 0.1, radius * 0.3);  // docking spire
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radius * 0.28, 0, kTau);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  setColor(cr, kMetal * 0.15);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, radius * 0.14, 0, kTau);
  setColor(cr, kMetal * 1.1);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

art::LightField outpost() {
  art::LightField scene = starryBackdrop(24);
  paintWorldAt(scene, "planet4", 110, 400, 240);
  constexpr double kX = 430, kY = 165, kRadius = 105;
  art::ArtImage station(kWidth, kHeight);
  drawStation(station.cr(), kX, kY, kRadius);
  scene.composite(station);
  art::ArtRandom random(25);
  // Seed 25 keeps the window pattern the same on every build; windows sit between 0.94 and 1.08
  // radii, about 99 to 113 pixels here.
  for (int i = 0; i < 70; ++i) {  // lit windows around the ring
    const double angle = random.range(0, kTau), reach = kRadius * random.range(0.94, 1.08);
    art::paintStar(scene, kX + std::cos(angle) * reach, kY + std::sin(angle) * reach, kWorkLight, 0.45);
  }
  scene.addGlow(kX, kY, 30, Rgb{0.5, 0.75, 1} * 0.6);
  // Red beacons go at 0.4 and 0.4 + π rad, the angles of the first and third spokes, just past the
  // ring's outer edge at 1.12 radii.
  for (const double angle : {0.4, 0.4 + kTau / 2})
    scene.addGlow(kX + std::cos(angle) * kRadius * 1.15, kY + std::sin(angle) * kRadius * 1.15, 6,
                  Rgb{1, 0.2, 0.1});
  const std::array ships = {
      Ship{Hull::Hauler, &kTorvaneLivery, 250, 90, 0.35, 90, 0.5},
      Ship{Hull::Dart, &kConcordLivery, 300, 270, -0.5, 28},
  };
  paintShips(scene, ships);
  return scene;
}

// Ring world: a band around its sun, seen from outside, the far inner face lit.
art::LightField ringworld() {
  art::LightField scene = starryBackdrop(26);
  constexpr double kX = 325, kY = 175, kHalfWidth = 300, kTilt = 62, kBand = 30;
  // Returns one face's colour and coverage at a pixel. The ring is an ellipse with half-axes 300
  // and 62: phi runs from 0 at its right tip to π at the left, with the near face's centre line
  // bending down and the far one's bending up. At x = 325, phi = π/2, which puts them at y = 237
  // and y = 113.
  const auto band = [&](double x, double y, bool front) {
    const double along = (x - kX) / kHalfWidth;
    if (std::abs(along) >= 1) return std::pair{Rgb{}, 0.0};
    const double phi = std::acos(along);
    const double centre = kY + (front ? kTilt : -kTilt) * std::sin(phi);
    const double across = (y - centre) / kBand + 0.5;
    // Coverage is the distance in pixels to the nearer edge plus a half, clamped, which gives a
    // one-pixel soft edge: 1 in the band's middle and 0.5 exactly on an edge.
    const double cover = art::clamp01(std::min(across, 1 - across) * kBand + 0.5);
    if (cover <= 0) return std::pair{Rgb{}, 0.0};
    if (front) {
      // The outside: dark hull with ribs and a few lights.
      const double rib = art::smoothstep(0.9, 1, std::cos(phi * 60));
      return std::pair{kMetal * (0.12 + 0.1 * rib), cover};
    }
    // The inside: land, seas and cloud, with night where shadow squares pass.
    const double land = art::fractalNoise(phi * 14, across * 3, 27, 5);
    const Rgb ground = land > 0.5 ? art::mix(Rgb{0.2, 0.4, 0.12}, Rgb{0.5, 0.45, 0.3}, (land - 0.5) * 3)
                                  : Rgb{0.05, 0.18, 0.4};
    const double cloud = art::smoothstep(0.5, 0.7, art::fractalNoise(phi * 20 + 9, across * 4, 28, 5));
    // cos(10 phi) gives five light and dark cycles over the visible arc, and night is never darker
    // than a quarter of day.
    const double day = 0.25 + 0.75 * art::smoothstep(-0.2, 0.4, std::cos(phi * 10));
    const double wall = art::smoothstep(0.12, 0.02, std::min(across, 1 - across));
    return std::pair{art::mix(art::mix(ground, Rgb{0.95, 0.95, 1}, cloud), kMetal * 0.8, wall) * day, cover};
  };
  // Each side of the band hides what lies behind it.
  const auto layer = [&](bool front) {
    scene.add(
        [&](double x, double y) {
          const auto [surface, cover] = band(x, y, front);
          // Adding the difference times cover blends the pixel toward the surface colour,
          // replacing it outright where cover is 1.
          return (surface - scene.at(int(x), int(y))) * cover;
        },
        2);
  };
  // The far face goes first, then the sun, then the near face, so the sun hides the far face and
  // the near face passes in front of the sun.
  layer(false);
  art::paintSun(scene, kX, kY, 14, 150, {{1, 1, 0.9}, {1, 0.8, 0.4}, {1, 0.85, 0.5}, 3, 0.4, 29});
  layer(true);
  const std::array ships = {Ship{Hull::Lancer, &kConcordLivery, 520, 300, -0.25, 80}};
  paintShips(scene, ships);
  return scene;
}

// Eclipse: a world slides across its sun; ships wait, rimmed with light.
art::LightField eclipse() {
  art::LightField scene = starryBackdrop(30);
  constexpr double kX = 330, kY = 165, kSun = 92, kPlanet = 100;
  // The sun sits up and to the left of the larger world, reaching about 105 pixels from the
  // world's centre against its 100 pixel rim, so only a thin crescent shows.
  art::paintSun(scene, kX - 10, kY - 8, kSun, 330,
                {{1, 0.97, 0.85}, {1, 0.7, 0.3}, {1, 0.8, 0.5}, 2.4, 0.8, 31});
  scene.add([&](double x, double y) {
    const double r = std::hypot(x - kX, y - kY) / kPlanet;
    const double cover = art::clamp01((1 - r) * kPlanet + 0.5);
    // The world's air glows where sunlight bends through it.
    const double air = std::exp(-std::abs(r - 1) / 0.025) * (1 - cover);
    // Inside the disc the existing light is subtracted and a near-black colour put in its place;
    // outside, the air glow decays over about 2.5 pixels from the rim.
    return Rgb{0.5, 0.7, 1} * (0.6 * air) - scene.at(int(x), int(y)) * cover + Rgb{0.01, 0.012, 0.02} * cover;
  });
  // The offset (-0.78, -0.64) lies on the rim in the same direction as the sun's offset, where the
  // crescent shows.
  scene.addGlow(kX - kPlanet * 0.78, kY - kPlanet * 0.64, 40,
                Rgb{1, 0.95, 0.85} * 1.6);  // the last bright bead
  const std::array ships = {
      Ship{Hull::Lancer, &kShadowLivery, 150, 290, -0.6, 90, 0.4},
      Ship{Hull::Talon, &kShadowLivery, 520, 285, -2.4, 70, 0.4},
      Ship{Hull::Lancer, &kShadowLivery, 560, 60, 2.8, 45, 0.4},
  };
  paintShips(scene, ships, -0.3, -1);
  return scene;
}

// Binary star: a swollen orange sun bleeds a stream of fire into its small
// blue-white companion's disc.
art::LightField binaryStar() {
  art::LightField scene = starryBackdrop(32);
  constexpr double kBigX = 180, kBigY = 200, kBig = 95, kSmallX = 490, kSmallY = 130;
  art::paintSun(scene, kBigX, kBigY, kBig, 230,
                {{1, 0.7, 0.35}, {0.85, 0.3, 0.08}, {1, 0.45, 0.12}, 1, 0.9, 33});
  // The stream arcs from the big sun to the companion's disc.
  for (int i = 0; i <= 160; ++i) {
    const double t = i / 160.0;
    const double wander = 14 * (art::fractalNoise(t * 6, 3.5, 36, 3) - 0.5) * std::sin(t * std::numbers::pi);
    // The stream starts at 85% of the big sun's radius to its right, about x = 261, and stops 40
    // pixels short of the companion, rising 70 pixels at its midpoint above the straight line
    // between them.
    const double x = art::lerp(kBigX + kBig * 0.85, kSmallX - 40, t);
    const double y = art::lerp(kBigY - 40, kSmallY, t) - 70 * std::sin(t * std::numbers::pi) + wander;
    const double flicker = 0.4 + art::fractalNoise(t * 14, 0.5, 34, 3);
    scene.addGlow(x, y, 22 - 14 * t, art::mix(Rgb{1, 0.45, 0.12}, Rgb{1, 0.8, 0.5}, t) * (0.22 * flicker));
  }
  scene.add([&](double x, double y) {  // the companion's accretion disc, tilted
    // Elliptical distance with half-axes of 70 and 18 pixels gives a bright ring at r = 0.7 that
    // fades out by r = 1.3.
    const double r = std::hypot((x - kSmallX) / 70, (y - kSmallY) / 18);
    return Rgb{1, 0.75, 0.45} * (0.5 * std::exp(-(r - 0.7) * (r - 0.7) / 0.05) * art::smoothstep(1.3, 1, r));
  });
  art::paintSun(scene, kSmallX, kSmallY, 18, 170, {{1, 1, 1}, {0.75, 0.85, 1}, {0.6, 0.75, 1}, 3, 0.3, 35});
  const std::array ships = {Ship{Hull::Lancer, &kConcordLivery, 470, 290, 2.6, 70, 0.6}};
  paintShips(scene, ships, -1, -0.3);
  return scene;
}

constexpr std::array<NamedScene, 4> kScenes = {{
    {"outpost.jpg", outpost},
    {"ringworld.jpg", ringworld},
    {"eclipse.jpg", eclipse},
    {"binarystar.jpg", binaryStar},
}};

}  // namespace

std::span<const NamedScene> placeScenes() { return kScenes; }

}  // namespace vx::assetgen::loading
