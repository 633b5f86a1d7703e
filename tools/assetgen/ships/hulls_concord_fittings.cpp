// What a blueprint is built from, painted: plates with their panelling,
// trim, seams, windows, drives, lamps, dishes and flight decks.
#include <algorithm>
#include <cmath>

#include "assetgen/ships/hulls_concord_painter.h"

namespace vx::assetgen::ships::concord {

void HullPainter::operator()(const Plate& plate) {
  const Path path = linePath(plate.points, true);
  const UiColour& colour = livery_.tone(plate.tone);
  fill(path, colour);
  texture(path, plate.tone);
  // A dark line just inside the edge keeps neighbouring plates apart.
  cairo_t* cr = relief_.colour();
  cairo_save(cr);
  path(cr);
  cairo_clip(cr);
  stroke(cr, path, colour.scaled(0.45), 1.2, 0.35);
  cairo_restore(cr);
  relief_.raise(plate.lift * length_, plate.bevel * length_, path);
  ++plates_;
}

void HullPainter::operator()(const Stripe& stripe) {
  stroke(relief_.colour(), linePath(stripe.line, false), livery_.tone(stripe.tone),
         std::max(1.0, stripe.width * length_));
}

void HullPainter::operator()(const Seam& seam) {
  const Path path = linePath(seam.line, false);
  stroke(relief_.colour(), path, livery_.tone(Tone::Dark), 1, 0.75);
  relief_.raiseLine(-0.6, 1, path);
  if (livery_.seamGlow) {
    // On small hulls a seam is a large part of the picture: keep it dimmer.
    stroke(relief_.light(), path, *livery_.seamGlow, 1, std::clamp(length_ / 110, 0.45, 0.9));
  }
}

void HullPainter::operator()(const Windows& windows) {
  const Vec2 from = pixels(windows.from), to = pixels(windows.to);
  for (int i = 0; i < windows.count; ++i) {
    const double t = (i + 0.5) / windows.count;
    // Whole pixels: a window smeared over two would only show as grey.
    const Vec2 p{std::floor(from.x + (to.x - from.x) * t) + 0.5, std::floor(from.y + (to.y - from.y) * t) + 0.5};
    cairo_t* cr = relief_.colour();
    art::setSource(cr, livery_.tone(Tone::Glass));
    cairo_rectangle(cr, p.x - 0.5, p.y - 0.5, 1, 1);
    cairo_fill(cr);
    glowDot(p, 1.1, livery_.windowLight, 0.8);
  }
}

void HullPainter::operator()(const Nozzle& nozzle) {
  const Vec2 c = pixels(nozzle.at);
  const double r = std::max(1.2, nozzle.radius * length_);
  const Path bell = ellipsePath(c, 0.55 * r, r);
  fill(bell, livery_.tone(Tone::Metal));
  relief_.raise(0.4 * r, 0.4 * r, bell);
  // The throat burns white-hot; the exhaust streams aft and fades.
  cairo_t* light = relief_.light();
  art::setSource(light, livery_.engine.mixed(art::kUiWhite, 0.55));
  ellipsePath(c, 0.4 * r, 0.8 * r)(light);
  cairo_fill(light);
  const double plume = 2.6 * r;
  const auto fade = art::linearGradient(c.x, 0, c.x - plume, 0, {{0, livery_.engine, 0.9}, {1, livery_.engine, 0}});
  cairo_move_to(light, c.x, c.y - 0.75 * r);
  cairo_line_to(light, c.x - plume, c.y - 0.25 * r);
  cairo_line_to(light, c.x - plume, c.y + 0.25 * r);
  cairo_line_to(light, c.x, c.y + 0.75 * r);
  cairo_close_path(light);
  cairo_set_source(light, fade.get());
  cairo_fill(light);
}

void HullPainter::operator()(const Lamp& lamp) {
  constexpr UiColour kPort = art::uiRgb(255, 70, 60), kStarboard = art::uiRgb(70, 255, 130);
  const UiColour colour = lamp.kind == LampKind::Port        ? kPort
                          : lamp.kind == LampKind::Starboard ? kStarboard
                                                             : livery_.beacon;
  glowDot(pixels(lamp.at), 1.4, colour, 1);
}

void HullPainter::operator()(const Dish& dish) {
  const Vec2 c = pixels(dish.at);
  const double r = dish.radius * length_, feed = std::max(1.0, 0.14 * r);
  fill(ellipsePath(c, r, r), livery_.tone(Tone::Panel));
  for (const double ring : {0.45, 0.75})
    stroke(relief_.colour(), ellipsePath(c, ring * r, ring * r), livery_.tone(Tone::Dark), 1, 0.35);
  fill(ellipsePath(c, feed, feed), livery_.tone(Tone::Trim));
  // A raised rim round a shallow bowl, with the feed standing in its middle.
  relief_.raise(0.3 * r, 0.15 * r, ellipsePath(c, r, r));
  relief_.raise(-0.35 * r, 0.7 * r, ellipsePath(c, 0.85 * r, 0.85 * r));
  relief_.raise(0.3 * r, 0.1 * r, ellipsePath(c, feed, feed));
}

void HullPainter::operator()(const FlightDeck& deck) {
  const Vec2 from = pixels(deck.from), to = pixels(deck.to);
  const double half = deck.width * length_ / 2;
  const double dx = to.x - from.x, dy = to.y - from.y, span = std::hypot(dx, dy);
  const Vec2 across{-dy / span * half, dx / span * half};
  const Path strip = [&](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, from.x + across.x, from.y + across.y);
    cairo_line_to(cr, to.x + across.x, to.y + across.y);
    cairo_line_to(cr, to.x - across.x, to.y - across.y);
    cairo_line_to(cr, from.x - across.x, from.y - across.y);
    cairo_close_path(cr);
  };
  fill(strip, livery_.tone(Tone::Dark));
  relief_.raise(-0.25 * half, 0.4 * half, strip);
  // A dashed centre line, and lights down both edges brightening toward the launch end.
  cairo_t* cr = relief_.colour();
  const double dash[] = {std::max(2.0, span / 14), std::max(2.0, span / 14)};
  cairo_set_dash(cr, dash, 2, 0);
  stroke(cr, linePath({deck.from, deck.to}, false), livery_.tone(Tone::Hull), 1, 0.8);
  cairo_set_dash(cr, nullptr, 0, 0);
  const int lights = std::max(2, int(span / 5));
  for (int i = 0; i < lights; ++i) {
    const double t = (i + 0.5) / lights;
    for (const double side : {-0.8, 0.8})
      glowDot({from.x + dx * t + across.x * side, from.y + dy * t + across.y * side}, 1.2, livery_.windowLight,
              0.35 + 0.5 * t);
  }
}

}  // namespace vx::assetgen::ships::concord
