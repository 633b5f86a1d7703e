/*
 * Paints turrets, torpedo hatches, beam emitters and engine glow onto a relief canvas from a mount
 * plan. Hatches, barrels and domes are drawn with cairo in one overlay pass. Tube mouths, beam
 * points and engines are then added as canvas glows, and each engine also gets a short plume
 * streak. Mount points beyond the sprite are clamped to an inset edge so that a fitting is drawn
 * whole rather than cut off.
 */
#include "assetgen/ships/hulls_exotic_fittings.h"

#include <algorithm>
#include <cmath>

#include "art/ui_colour.h"
#include "art/ui_metal.h"
#include "assetgen/ships/hulls_exotic_geometry.h"

namespace vx::assetgen::ships::exotic {

namespace {

using art::Rgb;

// Index order matches the facing arrays of MountPlan: +x, +y, -x, -y.
constexpr Vec2 kOutward[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // by facing

// Clips each channel at 1, so a body scaled by 1.6 for a highlight saturates rather than passing
// an out-of-range colour to cairo.
art::UiColour ui(const Rgb& c) { return {std::min(c.r, 1.0), std::min(c.g, 1.0), std::min(c.b, 1.0)}; }

// Mounts the fixed panel layouts put beyond the sprite are drawn at its edge.
Vec2 onSprite(Vec2 p, const art::ReliefCanvas& canvas, double margin) {
  // For example, a 100 px wide canvas with a margin of 3.5 clamps x to ±46.5.
  const double halfW = canvas.width() / 2.0 - margin, halfH = canvas.height() / 2.0 - margin;
  return {std::clamp(p.x, -halfW, halfW), std::clamp(p.y, -halfH, halfH)};
}

// A round base lit from the upper left.
void dome(cairo_t* cr, Vec2 at, double radius, const Rgb& body) {
  // A dark disc 0.7 px larger is drawn first and shows as a rim around the shaded dome.
  cairo_arc(cr, at.x, at.y, radius + 0.7, 0, kTurn);
  art::setSource(cr, ui(body * 0.2));
  cairo_fill(cr);
  cairo_set_source(cr, art::radialGradient(at.x - radius * 0.4, at.y - radius * 0.4, 0, at.x, at.y, radius,
                                           {{0, ui(body * 1.6)}, {1, ui(body * 0.55)}})
                           .get());
  cairo_arc(cr, at.x, at.y, radius, 0, kTurn);
  cairo_fill(cr);
}

void barrel(cairo_t* cr, Vec2 from, Vec2 to, double width, const Rgb& body) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Two strokes: a wider dark one as the outline, then the body colour over it.
  for (const auto& [w, colour] : {std::pair{width + 1.2, body * 0.2}, std::pair{width, body * 1.3}}) {
    cairo_set_line_width(cr, w);
    art::setSource(cr, ui(colour));
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
  }
}

// A hatch set into the hull: a dark slot in a lit rim, pointing along `out`.
void hatch(cairo_t* cr, Vec2 at, Vec2 out, double size, const Rgb& body) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  // Turns the local +x axis to `out`, so the rim box, twice as long as it is high, points along
  // the facing.
  cairo_rotate(cr, std::atan2(out.y, out.x));
  const art::Box rim{-size, -size * 0.7, size * 2, size * 1.4};
  art::roundedPath(cr, rim, size * 0.5);
  art::setSource(cr, ui(body * 1.2));
  cairo_fill(cr);
  art::roundedPath(cr, rim.inset(0.8), size * 0.4);
  art::setSource(cr, ui(body * 0.15));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// For example, a length of 110 gives 2.0. Anything under 77 px stops at 1.4, and anything over 176
// px stops at 3.2.
double fittingSize(int length) { return std::clamp(length / 55.0, 1.4, 3.2); }

void paintFittings(art::ReliefCanvas& canvas, const HullShape& shape, const MountPlan& mounts, const Fittings& look) {
  const double s = look.size;
  canvas.overlay([&](cairo_t* cr) {
    for (int facing = 0; facing < 4; ++facing) {
      const Vec2 out = kOutward[facing];
      for (Vec2 p : mounts.tubes[std::size_t(facing)]) hatch(cr, onSprite(p, canvas, s + 1), out, s, look.body);
      for (Vec2 p : mounts.cannons[std::size_t(facing)]) {
        // A margin of two turret radii plus one keeps the dome clear of the sprite edge.
        const Vec2 at = onSprite(p, canvas, 2 * s + 1);
        barrel(cr, at, at + out * (s * 1.9), std::max(1.0, s * 0.6), look.body);
        dome(cr, at, s, look.body);
      }
    }
  });
  // Uses the same s + 1 margin as the hatches, so each glow sits on its hatch.
  for (int facing = 0; facing < 4; ++facing)
    for (Vec2 p : mounts.tubes[std::size_t(facing)]) {
      const Vec2 at = onSprite(p, canvas, s + 1);
      canvas.glow({at.x, at.y}, s * 1.6, look.energy * 0.8);
    }
  for (Vec2 p : mounts.beams) {
    const Vec2 at = onSprite(p, canvas, s);
    canvas.glow({at.x, at.y}, s * 2.6, look.energy * 0.7);
    // A second, smaller glow with grey added to the energy colour gives each emitter a paler core.
    canvas.glow({at.x, at.y}, s * 0.9, look.energy * 0.9 + Rgb{0.5, 0.5, 0.5});
  }
  for (const Vec2& e : shape.engines) {
    // A short plume behind each nozzle keeps the engines readable on pale hulls.
    canvas.streak({e.x, e.y}, {e.x - look.engineRadius * 1.3, e.y}, look.engineRadius * 0.3, look.engine * 0.7);
    canvas.glow({e.x, e.y}, look.engineRadius, look.engine);
    canvas.glow({e.x, e.y}, look.engineRadius * 0.45, look.engine * 0.6 + Rgb{0.6, 0.6, 0.6});
  }
}

}  // namespace vx::assetgen::ships::exotic
