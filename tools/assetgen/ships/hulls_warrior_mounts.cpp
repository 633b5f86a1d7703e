/*
 * Paints every weapon mount of a MountPlan into a HullRelief in its faction's style. paintMounts
 * picks one mount size from the canvas length. For each of the four facings it draws turrets at
 * cannon points and hatches at tube points along that facing's outward axis, then emitters at beam
 * points, which have no facing. Each shape is drawn for a mount of size 1 pointing +x, and placed
 * turns, scales and moves it into pixels.
 */
#include "assetgen/ships/hulls_warrior_mounts.h"

#include <algorithm>
#include <cmath>

namespace vx::assetgen::ships::warrior {

namespace {

using art::Point2;

// Which way the guns of a facing point, in sprite axes.
constexpr Point2 kOutwards[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// A shape given for a mount of size 1 facing +x, turned to `facing`, scaled and moved.
std::vector<Point2> placed(const Path& shape, Point2 centre, Point2 facing, double size) {
  // Multiplying by the unit facing vector as a complex number turns the shape: facing (0, 1) takes
  // a barrel end (2.1, 0) to (0, 2.1 × size) from the centre.
  std::vector<Point2> out;
  for (const Vec2& p : shape)
    out.push_back(
        {centre.x + size * (p.x * facing.x - p.y * facing.y), centre.y + size * (p.x * facing.y + p.y * facing.x)});
  return out;
}

Path regularPolygon(int sides, double turn) { return rotated(ellipse({0, 0}, 1, 1, sides), turn); }

art::PlateProfile mountRelief(double size) { return {0.5 * size, 0.6 * size}; }

void paintTurret(art::HullRelief& relief, const FactionLook& look, Point2 at, Point2 facing, double size) {
  relief.plate(placed(regularPolygon(look.turretSides, look.turretTurn), at, facing, size), look.turret,
               mountRelief(size));
  // Gauge is a pixel width with a 0.55 floor, and dividing it by size turns it into mount units
  // before placed scales it back: at size 2 a 0.6 px barrel spans ±0.15 units.
  const double gauge = std::max(0.55, 0.3 * size);
  for (int barrel = 0; barrel < look.barrels; ++barrel) {
    // Two barrels sit at ±0.45 units across, and a single barrel lies on the axis.
    const double across = look.barrels == 1 ? 0 : (barrel - 0.5) * 0.9;
    const Path shape = box(0.1, across - gauge / size / 2, 2.1, across + gauge / size / 2);
    relief.plate(placed(shape, at, facing, size), look.barrel, {0.4 * size, 0.3});
  }
}

void paintHatch(art::HullRelief& relief, const FactionLook& look, Point2 at, Point2 facing, double size) {
  const std::vector<Point2> hatch = placed(look.hatch, at, facing, size);
  relief.plate(hatch, look.materials[std::size_t(Layer::Recess)], {-0.4 * size, 0.5});
  relief.lightSpot(at, 0.7 * size, look.energy * 0.9);
}

void paintEmitter(art::HullRelief& relief, const FactionLook& look, Point2 at, double size) {
  relief.plate(placed(regularPolygon(10, 0), at, {1, 0}, 0.8 * size), look.materials[std::size_t(Layer::Deck)],
               mountRelief(size));
  relief.lightSpot(at, 0.55 * size, look.energy);
}

}  // namespace

void paintMounts(art::HullRelief& relief, const FactionLook& look, const Canvas& canvas, const MountPlan& mounts) {
  // Mount positions are pixel offsets, so they go through canvas.pixel, not canvas.at. Length 100
  // gives a size of 2.2, and the clamp holds it at 1.5 below about 68 px and at 3.4 above about
  // 155 px.
  const double size = std::clamp(canvas.length * 0.022, 1.5, 3.4);
  for (std::size_t facing = 0; facing < 4; ++facing) {
    for (const Vec2& at : mounts.cannons[facing]) paintTurret(relief, look, canvas.pixel(at), kOutwards[facing], size);
    for (const Vec2& at : mounts.tubes[facing]) paintHatch(relief, look, canvas.pixel(at), kOutwards[facing], size);
  }
  for (const Vec2& at : mounts.beams) paintEmitter(relief, look, canvas.pixel(at), size);
}

}  // namespace vx::assetgen::ships::warrior
