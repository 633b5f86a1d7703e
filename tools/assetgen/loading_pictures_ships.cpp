#include "assetgen/loading_pictures_ships.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "art/fx_starfield.h"
#include "art/noise.h"
#include "assetgen/loading_pictures_hulls.h"
#include "assetgen/loading_pictures_scene.h"

namespace vx::assetgen::loading {

namespace {

using art::Rgb;

void hullPath(cairo_t* cr, std::span<const Point> outline, double widthScale) {
  cairo_new_path(cr);
  for (const Point& p : outline) cairo_line_to(cr, p.x, p.y * widthScale);
  for (auto p = outline.rbegin(); p != outline.rend(); ++p) cairo_line_to(cr, p->x, -p->y * widthScale);
  cairo_close_path(cr);
}

// A gradient across the hull from its lit side (toward the light) to its shadow.
void shadeAcross(cairo_t* cr, const Rgb& lit, const Rgb& shadow, Point light, double alpha = 1) {
  cairo_pattern_t* gradient =
      cairo_pattern_create_linear(light.x * 0.3, light.y * 0.3, -light.x * 0.3, -light.y * 0.3);
  cairo_pattern_add_color_stop_rgba(gradient, 0, lit.r, lit.g, lit.b, alpha);
  cairo_pattern_add_color_stop_rgba(gradient, 1, shadow.r, shadow.g, shadow.b, alpha);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
}

// Small plates and recesses scattered over the hull, so it reads as machinery.
// Sizes are in pixels, so big hulls get finer detail rather than bigger blocks.
void drawGreebles(cairo_t* cr, const Livery& livery, std::uint64_t seed, double pixel) {
  art::ArtRandom random(seed);
  const int count = int(20 + 0.25 / pixel);
  for (int i = 0; i < count; ++i) {
    const double x = random.range(-0.45, 0.4), y = random.range(-0.2, 0.2);
    const double length = std::max(random.range(4, 14) * pixel, 0.02);
    const double width = std::max(random.range(1.5, 5) * pixel, 0.008);
    setColor(cr, random.real() < 0.5 ? livery.plating * 0.2 : livery.plating * 1.2, 0.35);
    cairo_rectangle(cr, x, y - width / 2, length, width);
    cairo_fill(cr);
  }
}

template <class Visit>
void forMirrored(const Point& p, Visit&& visit) {
  visit(p, 1);
  if (p.y != 0) visit(Point{p.x, -p.y}, -1);
}

// A gun turret: a shaded dome with twin barrels pointing forward.
void drawTurret(cairo_t* cr, const Point& at, const Rgb& plate, Point light, double pixel) {
  const double radius = 0.022;
  cairo_set_line_width(cr, 1.5 * pixel);
  setColor(cr, plate * 0.2);
  for (const double side : {-0.35, 0.35}) {
    cairo_move_to(cr, at.x, at.y + side * radius);
    cairo_line_to(cr, at.x + 2.6 * radius, at.y + side * radius);
  }
  cairo_stroke(cr);
  cairo_arc(cr, at.x, at.y, radius, 0, 2 * std::numbers::pi);
  cairo_pattern_t* dome = cairo_pattern_create_radial(at.x + light.x * radius * 0.5,
                                                      at.y + light.y * radius * 0.5, 0, at.x, at.y, radius);
  cairo_pattern_add_color_stop_rgb(dome, 0, plate.r * 1.3, plate.g * 1.3, plate.b * 1.3);
  cairo_pattern_add_color_stop_rgb(dome, 1, plate.r * 0.25, plate.g * 0.25, plate.b * 0.25);
  cairo_set_source(cr, dome);
  cairo_pattern_destroy(dome);
  cairo_fill(cr);
}

// The bare frame of a hull still in the dock: outline, ribs and keel.
void drawFrame(cairo_t* cr, const HullDesign& design, const Rgb& plate, double pixel) {
  hullPath(cr, design.outline, 1);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 2.5 * pixel);
  setColor(cr, plate * 0.55);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.2 * pixel);
  for (double x = -0.48; x < 0.5; x += 0.045) {
    cairo_move_to(cr, x, -0.5);
    cairo_line_to(cr, x, 0.5);
  }
  cairo_move_to(cr, -0.5, 0);
  cairo_line_to(cr, 0.5, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Everything drawn in ship space: hull, pods, plating detail, spine and trim.
// A hull still being built is plated only forward of `built`.
void drawHull(cairo_t* cr, const HullDesign& design, const Livery& livery, Point light, double length,
              std::uint64_t seed, double built) {
  const double pixel = 1 / length;
  const Rgb& plate = livery.plating;
  cairo_save(cr);
  if (built < 1) {
    drawFrame(cr, design, plate, pixel);
    cairo_rectangle(cr, 0.5 - built, -1, 1, 2);
    cairo_clip(cr);
  }
  hullPath(cr, design.outline, 1);
  shadeAcross(cr, plate * 0.9, plate * 0.18, light);
  cairo_fill(cr);
  // Cargo pods ride on the hull, wider than its spine.
  for (const Point& pod : design.pods) {
    cairo_rectangle(cr, pod.y, -design.podWidth, pod.x - pod.y, 2 * design.podWidth);
    shadeAcross(cr, livery.trim * 0.8, livery.trim * 0.15, light);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, pixel);
    setColor(cr, plate * 0.1, 0.9);
    cairo_stroke(cr);
  }
  hullPath(cr, design.outline, 1);
  cairo_save(cr);
  cairo_clip(cr);
  drawGreebles(cr, livery, seed, pixel);
  cairo_set_line_width(cr, pixel);
  setColor(cr, plate * 0.1, 0.6);
  for (double x : design.panelLines) {
    cairo_move_to(cr, x, -0.5);
    cairo_line_to(cr, x, 0.5);
  }
  cairo_stroke(cr);
  // Trim stripes follow the edges a little way in.
  hullPath(cr, design.outline, 0.8);
  cairo_set_line_width(cr, 1.3 * pixel);
  setColor(cr, livery.trim, 0.5);
  cairo_stroke(cr);
  // Raised decks step up toward the spine, each catching more light.
  for (const auto& [width, brightness] : {std::pair{0.68, 0.95}, std::pair{0.36, 1.1}}) {
    hullPath(cr, design.outline, width);
    shadeAcross(cr, plate * brightness, plate * (0.3 * brightness), light);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, pixel);
    setColor(cr, plate * 0.12, 0.6);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 0.45, 0);
  cairo_line_to(cr, -0.45, 0);
  cairo_set_line_width(cr, 0.7 * pixel);
  setColor(cr, plate * 1.3, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Dark outline, then a rim of light along the edges that face the light.
  hullPath(cr, design.outline, 1);
  cairo_set_line_width(cr, pixel);
  setColor(cr, plate * 0.08);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.8 * pixel);
  shadeAcross(cr, Rgb{1, 1, 1}, plate * 0.3, light, 0.4);
  cairo_stroke(cr);

  // The bridge dome.
  cairo_save(cr);
  cairo_translate(cr, design.bridge, 0);
  cairo_scale(cr, 0.045, 0.028);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
  shadeAcross(cr, plate * 1.3, plate * 0.25, light);
  cairo_fill(cr);

  for (const Point& turret : design.turrets)
    forMirrored(turret, [&](const Point& p, int) { drawTurret(cr, p, plate, light, pixel); });
  cairo_restore(cr);
}

struct ShipFrame {
  const Ship& ship;
  Point world(const Point& p) const {
    const double c = std::cos(ship.heading), s = std::sin(ship.heading);
    return {ship.x + (c * p.x - s * p.y) * ship.length, ship.y + (s * p.x + c * p.y) * ship.length};
  }
};

// Each ship gets its own scatter of detail, the same on every build.
std::uint64_t seedOf(const Ship& ship) {
  return std::uint64_t(ship.x * 131 + ship.y * 71 + ship.length * 13) + std::uint64_t(ship.hull);
}

void addLights(art::LightField& scene, const Ship& ship) {
  if (ship.built < 1) return;  // nothing is powered up in the dock yet
  const HullDesign& design = designOf(ship.hull);
  const ShipFrame frame{ship};
  const double size = ship.length;
  const Rgb drive = ship.livery->drive;
  for (const Point& engine : design.engines)
    forMirrored(engine, [&](const Point& p, int) {
      const Point at = frame.world(p);
      const Point trail = frame.world({p.x - 0.35 * ship.thrust, p.y});
      scene.addStreak(trail.x, trail.y, at.x, at.y, 0.6 + 0.02 * size, {}, drive * (0.6 * ship.thrust));
      scene.addGlow(at.x, at.y, 2 + 0.09 * size, drive * (1.2 * ship.thrust));
      scene.addGlow(at.x, at.y, 1 + 0.025 * size, Rgb{1, 1, 1} * (0.8 * ship.thrust));
    });
  forMirrored(design.navLight, [&](const Point& p, int side) {
    const Point at = frame.world(p);
    scene.addGlow(at.x, at.y, 2.5 + 0.015 * size, side > 0 ? Rgb{0.3, 1, 0.4} : Rgb{1, 0.2, 0.15});
  });
  // A few lit windows on the larger ships.
  art::ArtRandom random(seedOf(ship));
  for (int i = 0; i < int(size / 12); ++i) {
    const Point at = frame.world({random.range(-0.35, 0.3), random.range(-0.05, 0.05)});
    art::paintStar(scene, at.x, at.y, Rgb{1, 0.9, 0.7}, 0.3);
  }
}

}  // namespace

void paintShips(art::LightField& scene, std::span<const Ship> ships, double lightX, double lightY) {
  art::ArtImage hulls(scene.width(), scene.height());
  cairo_t* cr = hulls.cr();
  for (const Ship& ship : ships) {
    cairo_save(cr);
    cairo_translate(cr, ship.x, ship.y);
    cairo_rotate(cr, ship.heading);
    cairo_scale(cr, ship.length, ship.length);
    // The light's direction turned into ship space.
    const double c = std::cos(ship.heading), s = std::sin(ship.heading);
    const Point light{c * lightX + s * lightY, -s * lightX + c * lightY};
    drawHull(cr, designOf(ship.hull), *ship.livery, light, ship.length, seedOf(ship), ship.built);
    cairo_restore(cr);
  }
  scene.composite(hulls);
  for (const Ship& ship : ships) addLights(scene, ship);
}

}  // namespace vx::assetgen::loading
