// Loading pictures of shipyards: hulls in lattice docks, welders and floodlights.
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "art/fx_sparks.h"
#include "art/noise.h"
#include "assetgen/loading_pictures_scene.h"
#include "assetgen/loading_pictures_ships.h"

namespace vx::assetgen::loading {

namespace {

using art::Rgb;

// A lattice girder from (x0, y0) to (x1, y1): two rails with zigzag bracing.
void drawGirder(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  // The girder is drawn in a frame turned so it runs along +x from its start. The bracing makes
  // one V per bay of one width, and the loop stops when a whole bay would overrun, so a 100 pixel
  // girder 7 wide gets 14 bays and its last 2 pixels are unbraced.
  const double length = std::hypot(x1 - x0, y1 - y0);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
  cairo_set_line_width(cr, std::max(0.8, width * 0.16));
  setColor(cr, kMetal * 0.55);
  for (double x = 0; x + width <= length; x += width) {
    cairo_move_to(cr, x, -width / 2);
    cairo_line_to(cr, x + width / 2, width / 2);
    cairo_line_to(cr, x + width, -width / 2);
  }
  cairo_stroke(cr);
  // The rails are stroked after the bracing so they sit on top; both line widths have a floor in
  // pixels.
  cairo_set_line_width(cr, std::max(1.0, width * 0.22));
  setColor(cr, kMetal);
  for (const double side : {-0.5, 0.5}) {
    cairo_move_to(cr, 0, side * width);
    cairo_line_to(cr, length, side * width);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

struct Spot {
  double x, y;
};

// A dock around a hull lying along `heading`: long side girders, cross beams
// at bow and stern and gantries across the hull, work lights at the corners.
struct Dock {
  double x, y, heading, length, width;
  // along and across run from -1 to 1 over the dock's half length and half width, turned by
  // heading, so (±1, ±1) are the corners.
  Spot corner(double along, double across) const {  // in dock halves: -1..1
    const double c = std::cos(heading), s = std::sin(heading);
    const double ax = along * length / 2, ay = across * width / 2;
    return {x + c * ax - s * ay, y + s * ax + c * ay};
  }
};

void drawDock(cairo_t* cr, const Dock& dock) {
  // Girders are 7% of the dock's width but never under 4 pixels.
  const double girder = std::max(4.0, dock.width * 0.07);
  const auto beam = [&](double a0, double c0, double a1, double c1) {
    const Spot from = dock.corner(a0, c0), to = dock.corner(a1, c1);
    drawGirder(cr, from.x, from.y, to.x, to.y, girder);
  };
  for (const double side : {-1.0, 1.0}) beam(-1, side, 1, side);
  for (const double end : {-1.0, 1.0}) beam(end, -1, end, 1);
  // Three gantries cross the hull between the end beams.
  for (const double along : {-0.4, 0.2, 0.7}) beam(along, -1, along, 1);
}

void addDockLights(art::LightField& scene, const Dock& dock) {
  for (const double along : {-1.0, 1.0})
    for (const double across : {-1.0, 1.0}) {
      const Spot at = dock.corner(along, across);
      scene.addGlow(at.x, at.y, 10, kWorkLight * 0.7);
      scene.addGlow(at.x, at.y, 3, Rgb{1, 1, 1});
    }
}

// Welders at work: a blue-white point and a spray of sparks.
void addWelding(art::LightField& scene, double x, double y, std::uint64_t seed) {
  static constexpr art::RampStop kWeldHeat[] = {{0, {1, 0.45, 0.1}}, {1, {1, 0.95, 0.8}}};
  const art::SparkBurst sparks(
      {.count = 9, .minReach = 0.4, .minLife = 0.5, .trail = 0.08, .width = 0.5, .heat = kWeldHeat}, seed);
  sparks.paint(scene, 0.35, x, y, 14, 14);
  scene.addGlow(x, y, 12, Rgb{0.5, 0.7, 1} * 1.2);
  scene.addGlow(x, y, 3, Rgb{1, 1, 1} * 1.5);
}

// A shipyard: hulls in docks over a world, welders and work lights busy.
art::LightField yard(std::uint64_t seed, std::string_view world, double worldX, double worldY,
                     double worldRadius, std::span<const Ship> hulls, double dockWidthFactor) {
  art::LightField scene = starryBackdrop(seed);
  paintWorldAt(scene, world, worldX, worldY, worldRadius);
  // Hulls go on first and the dock frames are composited over them, so the girders cross the
  // hulls; lights and welds are added last.
  paintShips(scene, hulls);
  art::ArtImage frames(kWidth, kHeight);
  std::vector<Dock> docks;
  // Darts fly free and get no dock, and each dock is 12% longer than its hull.
  for (const Ship& hull : hulls)
    if (hull.hull != Hull::Dart)
      docks.push_back({hull.x, hull.y, hull.heading, hull.length * 1.12, hull.length * dockWidthFactor});
  for (const Dock& dock : docks) drawDock(frames.cr(), dock);
  scene.composite(frames);
  art::ArtRandom random(seed);
  for (const Dock& dock : docks) {
    addDockLights(scene, dock);
    // Four welds per dock are scattered over the middle of the hull, from 70% of the half length
    // aft to 60% forward.
    for (int i = 0; i < 4; ++i) {
      const Spot at = dock.corner(random.range(-0.7, 0.6), random.range(-0.3, 0.3));
      addWelding(scene, at.x, at.y, seed + std::uint64_t(i));
    }
  }
  return scene;
}

art::LightField shipyard() {
  // The trailing fields are thrust and built: the first cruiser is finished with its engines cold,
  // and the second is plated only over its front 35%, which also leaves it without lights.
  const std::array hulls = {
      Ship{Hull::Lancer, &kConcordLivery, 220, 150, -0.3, 230, 0, 1},
      Ship{Hull::Lancer, &kConcordLivery, 450, 250, -0.3, 230, 0, 0.35},
      Ship{Hull::Dart, &kConcordLivery, 330, 60, -0.2, 24},
      Ship{Hull::Dart, &kConcordLivery, 590, 130, 2.8, 22},
  };
  return yard(21, "planet2", 600, 420, 190, hulls, 0.55);
}

art::LightField shipyard2() {
  // A battleship 45% plated, with no engine thrust.
  const std::array hulls = {
      Ship{Hull::Bastion, &kTorvaneLivery, 330, 180, 0.12, 400, 0, 0.45},
      Ship{Hull::Dart, &kTorvaneLivery, 110, 300, -0.4, 26},
  };
  return yard(22, "planet1", 80, 40, 110, hulls, 0.5);
}

// Dry dock: a finished cruiser in its frame, floodlit, above a blue world.
art::LightField drydock() {
  art::LightField scene = starryBackdrop(23);
  paintWorldAt(scene, "planet9", 330, 820, 560);
  // The dock is centred where the cruiser lies and measures 380 by 150 pixels around its 320 pixel
  // length.
  const Dock dock{330, 170, 0, 380, 150};
  // Floodlights on the corners shine in on the hull.
  scene.add([&](double x, double y) {
    Rgb light;
    for (const double along : {-1.0, 1.0})
      for (const double across : {-1.0, 1.0}) {
        const Spot at = dock.corner(along, across);
        // aim is the cosine between the corner-to-pixel and corner-to-centre directions, so the
        // smoothstep from 0.88 to 0.99 lights pixels within about 28 degrees of the aim, and the
        // light fades over 220 pixels. The 1e-9 keeps the division finite at the corner itself.
        const double aimX = dock.x - at.x, aimY = dock.y - at.y;
        const double dx = x - at.x, dy = y - at.y, d = std::hypot(dx, dy) + 1e-9;
        const double aim = (dx * aimX + dy * aimY) / (d * std::hypot(aimX, aimY));
        light += kWorkLight * (0.3 * art::smoothstep(0.88, 0.99, aim) * std::exp(-d / 220));
      }
    return light;
  });
  // Thrust 0.15 gives the cruiser a faint engine glow.
  const std::array ships = {Ship{Hull::Lancer, &kConcordLivery, 330, 170, 0, 320, 0.15}};
  paintShips(scene, ships);
  art::ArtImage frame(kWidth, kHeight);
  drawDock(frame.cr(), dock);
  scene.composite(frame);
  addDockLights(scene, dock);
  return scene;
}

// Each entry pairs an output file name with the function that paints it.
constexpr std::array<NamedScene, 3> kScenes = {{
    {"shipyard2.jpg", shipyard2},
    {"shipyard.jpg", shipyard},
    {"drydock.jpg", drydock},
}};

}  // namespace

std::span<const NamedScene> yardScenes() { return kScenes; }

}  // namespace vx::assetgen::loading
