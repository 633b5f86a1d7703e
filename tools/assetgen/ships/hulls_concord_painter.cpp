/*
 * Turns blueprint elements into cairo paths scaled by the sprite width and paints them onto a
 * ShipRelief, with fills on its colour layer and glows on its light layer. paintHull visits every
 * element in order, then tubes and cannons for each facing, then beams, so the weapons lie over
 * the hull. It renders once with the livery's look. texture lays each plating shape out in shaded
 * plates and then the grime image, which is built once per painter.
 */
#include "assetgen/ships/hulls_concord_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/noise.h"

namespace vx::assetgen::ships::concord {

namespace {

bool isPlating(Tone tone) {
  return tone == Tone::Hull || tone == Tone::Panel || tone == Tone::Armour || tone == Tone::CargoA ||
         tone == Tone::CargoB || tone == Tone::CargoC;
}

// Rust and soot in blotches over the whole sprite, shown through plating.
art::ArtImage grimeLayer(int width, int height, double length, const Livery& livery) {
  art::ArtImage grime(width, height);
  // Without grime the image stays as created, and texture only paints it when grime is above zero.
  if (livery.grime <= 0) return grime;
  cairo_surface_flush(grime.surface());
  auto* data = cairo_image_surface_get_data(grime.surface());
  const int stride = cairo_image_surface_get_stride(grime.surface());
  // Blotch size follows the ship: length 200 gives a scale of 1/24 per pixel, and below length 50
  // the scale stays at 1/6.
  const double scale = 1 / std::max(6.0, length * 0.12);
  const UiColour& c = livery.grimeColour;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const double n = art::fractalNoise(x * scale, y * scale, livery.seed, 4);
      // Noise under 0.48 leaves no grime and noise over 0.72 gives full strength, which is at most
      // livery.grime.
      const double a = livery.grime * art::smoothstep(0.48, 0.72, n);
      const auto byte = [a](double v) { return std::uint32_t(std::lround(v * a * 255)); };
      // Each colour channel is scaled by a just like the alpha, so the pixel is premultiplied,
      // with the alpha in the top byte.
      row[x] = (byte(1) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(grime.surface());
  return grime;
}

}  // namespace

HullPainter::HullPainter(art::ShipRelief& relief, const Livery& livery, double length)
    : relief_(relief),
      livery_(livery),
      length_(length),
      grime_(grimeLayer(relief.width(), relief.height(), length, livery)) {}

// The path captures this and reads length_ only when drawn, so it must not outlive the painter.
HullPainter::Path HullPainter::linePath(const Polyline& units, bool closed) const {
  return [this, units, closed](cairo_t* cr) {
    cairo_new_path(cr);
    for (const Vec2& p : units) cairo_line_to(cr, p.x * length_, p.y * length_);
    if (closed) cairo_close_path(cr);
  };
}

HullPainter::Path HullPainter::ellipsePath(Vec2 centre, double rx, double ry) {
  return [=](cairo_t* cr) {
    cairo_new_path(cr);
    // Scaling inside save and restore shapes the unit circle into the ellipse without scaling
    // later stroke widths; the path itself survives the restore.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
  };
}

void HullPainter::fill(const Path& path, UiColour colour, double alpha) {
  cairo_t* cr = relief_.colour();
  art::setSource(cr, colour, alpha);
  path(cr);
  cairo_fill(cr);
}

void HullPainter::stroke(cairo_t* cr, const Path& path, UiColour colour, double width, double alpha) {
  art::setSource(cr, colour, alpha);
  path(cr);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Plating is laid in staggered rows of plates of slightly different shades,
// as a real hull is patched together; some liveries add grime on top.
void HullPainter::texture(const Path& path, Tone tone) {
  if (!isPlating(tone)) return;
  cairo_t* cr = relief_.colour();
  cairo_save(cr);
  path(cr);
  cairo_clip(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  art::ArtRandom random(livery_.seed * 131u + std::uint64_t(plates_));
  // Plates scale with the ship: length 200 gives plates of 12 by 8 pixels, and short hulls keep at
  // least 5 by 4.
  const double plateLength = std::max(5.0, length_ * 0.06), plateWidth = std::max(4.0, length_ * 0.04);
  // Rows start on multiples of plateWidth. Each row's random stagger shifts its columns left, so
  // the first plate still reaches x1.
  for (double y = std::floor(y1 / plateWidth) * plateWidth; y < y2; y += plateWidth) {
    const double stagger = random.range(0, plateLength);
    for (double x = std::floor(x1 / plateLength) * plateLength - stagger; x < x2; x += plateLength) {
      const double shade = random.range(-1, 1) * livery_.panelling;
      art::setSource(cr, shade > 0 ? art::kUiWhite : art::kUiBlack, std::abs(shade));
      cairo_rectangle(cr, x, y, plateLength, plateWidth);
      cairo_fill(cr);
    }
  }
  if (livery_.grime > 0) {
    // The negative half-size offset lines the grime image's corner up with the sprite's corner,
    // since this layer draws around the sprite's centre.
    cairo_set_source_surface(cr, grime_.surface(), -relief_.width() / 2.0, -relief_.height() / 2.0);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

void HullPainter::glowDot(Vec2 at, double radius, UiColour colour, double strength) {
  cairo_t* cr = relief_.light();
  const auto glow = art::radialGradient(at.x, at.y, 0, at.x, at.y, radius, {{0, colour, strength}, {1, colour, 0}});
  cairo_set_source(cr, glow.get());
  cairo_arc(cr, at.x, at.y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

void paintHull(art::ArtImage& sprite, const Blueprint& blueprint, const Livery& livery, const MountPlan& mounts) {
  art::ShipRelief relief(sprite.width(), sprite.height());
  HullPainter painter(relief, livery, sprite.width());
  for (const Element& element : blueprint.elements) std::visit(painter, element);
  for (int facing = 0; facing < 4; ++facing) {
    for (const Vec2& p : mounts.tubes[facing]) painter.tube(p, Facing(facing));
    for (const Vec2& p : mounts.cannons[facing]) painter.cannon(p, Facing(facing));
  }
  for (const Vec2& p : mounts.beams) painter.beam(p);
  art::ReliefLook look = livery.look;
  // A width of 100 gives 1.6; sprites under 75 pixels wide get 1.2 and those over about 219 get
  // 3.5.
  look.haloSigma = std::clamp(sprite.width() * 0.016, 1.2, 3.5);  // bigger ships, wider glows
  relief.render(sprite, look);
}

}  // namespace vx::assetgen::ships::concord
