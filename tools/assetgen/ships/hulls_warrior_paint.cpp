/*
 * Turns a Blueprint into lit relief on a sprite. paintHull builds a Canvas whose length is the
 * sprite width and whose centre is the sprite's middle. It then lays into one HullRelief, in this
 * order, the parts by layer, girders, seams, markings, glow lines, windows, weapon mounts and
 * engine nozzles, and renders once at the end. Sizes that grow with the ship are multiplied by
 * canvas.detail(), the square root of length over 100, and most of them have a pixel floor so
 * small sprites keep visible lines.
 */
#include "assetgen/ships/hulls_warrior_paint.h"

#include <algorithm>
#include <cmath>

#include "assetgen/ships/hulls_warrior_canvas.h"
#include "assetgen/ships/hulls_warrior_look.h"
#include "assetgen/ships/hulls_warrior_mounts.h"

namespace vx::assetgen::ships::warrior {

namespace {

using art::Point2;

art::PlateProfile scaled(art::PlateProfile profile, double detail) {
  // All four fields scale, domeReach included, so a profile made for 100 px keeps its proportions:
  // detail 2 at 400 px doubles each field.
  return {profile.raise * detail, profile.bevel * detail, profile.dome * detail, profile.domeReach * detail};
}

const art::HullMaterial& materialOf(const FactionLook& look, Layer layer) { return look.materials[std::size_t(layer)]; }

// An open girder: a dark bay crossed by two rails and zig-zag struts.
void paintGirder(art::HullRelief& relief, const FactionLook& look, const Canvas& canvas, const Girder& girder) {
  const double dx = girder.to.x - girder.from.x, dy = girder.to.y - girder.from.y;
  const double span = std::hypot(dx, dy);
  // along is the unit direction from `from` to `to`, and across is the perpendicular at half the
  // girder's width, so point(t, side) lies t hull units along the girder, with side ±1 on its
  // edges.
  const Vec2 along{dx / span, dy / span}, across{-along.y * girder.width / 2, along.x * girder.width / 2};
  const auto point = [&](double t, double side) {
    return Vec2{girder.from.x + along.x * t + across.x * side, girder.from.y + along.y * t + across.y * side};
  };
  const auto strip = [&](double t0, double s0, double t1, double s1, double thickness) {
    return Path{point(t0, s0 - thickness), point(t1, s1 - thickness), point(t1, s1 + thickness),
                point(t0, s0 + thickness)};
  };
  const double d = canvas.detail();
  relief.plate(canvas.at(outlineOf(girder)), materialOf(look, Layer::Recess), scaled({0.5, 0.5}, d));
  const art::HullMaterial& steel = materialOf(look, Layer::Deck);
  const art::PlateProfile rail = scaled({1.6, 0.7}, d);
  // One bay per girder width, rounded, and at least one: a girder spanning 0.3 with width 0.08
  // gives round(3.75) = 4 bays of 0.075.
  const int bays = std::max(1, int(std::lround(span / girder.width)));
  for (int bay = 0; bay < bays; ++bay) {
    const double t0 = span * bay / bays, t1 = span * (bay + 1) / bays;
    // Alternate bays slant from side -0.8 to 0.8 and then back, so the struts join into a zig-zag.
    relief.plate(canvas.at(strip(t0, bay % 2 ? 0.8 : -0.8, t1, bay % 2 ? -0.8 : 0.8, 0.12)), steel, rail);
  }
  // The two rails go on after the struts, full length at ±0.85 of the half width.
  for (double side : {-0.85, 0.85}) relief.plate(canvas.at(strip(0, side, span, side, 0.15)), steel, rail);
}

void paintNozzle(art::HullRelief& relief, const FactionLook& look, const Canvas& canvas, const Nozzle& nozzle) {
  const Point2 mouth = canvas.at(nozzle.mouth);
  const double span = nozzle.halfSpan * canvas.length;
  const double depth = std::max(0.8, 0.6 * canvas.detail());
  const art::Rgb core = art::mix(look.exhaust, {1, 1, 1}, 0.45);
  // The lit face spans from one depth behind the mouth to two depths in front of it, and 2 × span
  // across.
  const std::vector<Point2> face = {{mouth.x - depth, mouth.y - span},
                                    {mouth.x + 2 * depth, mouth.y - span},
                                    {mouth.x + 2 * depth, mouth.y + span},
                                    {mouth.x - depth, mouth.y + span}};
  relief.light(face, core * 1.6);
  // A nozzle with half-span 0.09 at length 100 has a span of 9 px, so the plume runs 18 px toward
  // -x and is 13.5 px wide; the flare never drops below 2.5 px.
  const double flare = std::max(2.5, span * 2);
  const std::vector<Point2> plume = {{mouth.x, mouth.y}, {mouth.x - flare, mouth.y}};
  relief.lightLine(plume, span * 1.5, look.exhaust * 0.8);
}

}  // namespace

void paintHull(const Blueprint& blueprint, art::ArtImage& sprite, const MountPlan& mounts) {
  const FactionLook& look = lookOf(blueprint.faction);
  const Canvas canvas{double(sprite.width()), sprite.width() / 2.0, sprite.height() / 2.0};
  const double d = canvas.detail();
  art::HullRelief relief(sprite.width(), sprite.height(), blueprint.seed);
  for (const Part& part : blueprint.parts)
    relief.plate(canvas.at(part.outline), materialOf(look, part.layer),
                 scaled(look.reliefs[std::size_t(part.layer)], d));
  for (const Girder& girder : blueprint.girders) paintGirder(relief, look, canvas, girder);
  for (const Path& seam : blueprint.seams) relief.groove(canvas.at(seam), std::max(1.0, 1.1 * d), 0.9 * d);
  for (const Path& marking : blueprint.markings) {
    if (look.stripedMarkings)
      relief.markStriped(canvas.at(marking), look.marking, look.markingStripe, std::max(4.0, 5 * d));
    else
      relief.mark(canvas.at(marking), look.marking);
  }
  for (const Path& glow : blueprint.glowLines)
    relief.lightLine(canvas.at(glow), std::max(1.0, 0.9 * d), look.energy * 0.6);
  for (const Vec2& window : blueprint.windows) relief.lightSpot(canvas.at(window), std::max(1.0, 0.9 * d), look.window);
  paintMounts(relief, look, canvas, mounts);
  for (const Nozzle& nozzle : blueprint.nozzles) paintNozzle(relief, look, canvas, nozzle);
  // Length 200 gives round(5) = 5, and below 100 px the first value stays at its floor of 2.
  relief.render(sprite, {std::max(2, int(std::lround(canvas.length / 40))), 1.6});
}

}  // namespace vx::assetgen::ships::warrior
