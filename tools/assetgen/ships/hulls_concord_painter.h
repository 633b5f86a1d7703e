#pragma once
// Paints a blueprint's plates, fittings and weapons in a livery onto a
// relief, which then lights the whole hull at once.
#include "art/art_image.h"
#include "assetgen/ships/hulls_concord_livery.h"

namespace vx::assetgen::ships::concord {

// Paints the battle sprite of `blueprint` with its weapons where `mounts` put them.
void paintHull(art::ArtImage& sprite, const Blueprint& blueprint, const Livery& livery, const MountPlan& mounts);

class HullPainter {
 public:
  using Path = art::ShipRelief::Path;

  HullPainter(art::ShipRelief& relief, const Livery& livery, double length);

  // Blueprint elements, in length units.
  void operator()(const Plate& plate);
  void operator()(const Stripe& stripe);
  void operator()(const Seam& seam);
  void operator()(const Windows& windows);
  void operator()(const Nozzle& nozzle);
  void operator()(const Lamp& lamp);
  void operator()(const Dish& dish);
  void operator()(const FlightDeck& deck);

  // Weapons, at sprite pixels from the centre.
  void tube(Vec2 at, Facing facing);
  void cannon(Vec2 at, Facing facing);
  void beam(Vec2 at);

 private:
  Vec2 pixels(Vec2 unit) const { return {unit.x * length_, unit.y * length_}; }
  // Paths in sprite pixels: a blueprint line (closed or open) and an ellipse.
  Path linePath(const Polyline& units, bool closed) const;
  static Path ellipsePath(Vec2 centre, double rx, double ry);

  void fill(const Path& path, UiColour colour, double alpha = 1);
  void stroke(cairo_t* cr, const Path& path, UiColour colour, double width, double alpha = 1);
  void texture(const Path& path, Tone tone);
  void glowDot(Vec2 at, double radius, UiColour colour, double strength);
  double mountRadius() const;

  art::ShipRelief& relief_;
  const Livery& livery_;
  double length_;
  int plates_ = 0;  // plates painted so far: each gets its own panel pattern
  art::ArtImage grime_;
};

}  // namespace vx::assetgen::ships::concord
