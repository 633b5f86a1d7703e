#pragma once
// Geometry for the exotic hulls: designs are drawn at length 1 (bow at
// x = +0.5) and scaled to their sprite, so shape and painter share one drawing.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/ship_exotic_relief.h"
#include "assetgen/ships/hull.h"

namespace vx::assetgen::ships::exotic {

using Poly = std::vector<Vec2>;

constexpr double kTurn = 6.283185307179586;

constexpr Vec2 port(Vec2 p) { return {p.x, -p.y}; }
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
Vec2 polar(double radius, double angle);

// A hull symmetric about its keel, given by its starboard edge from bow to
// stern; points on the keel (y = 0) are not doubled.
Poly mirrored(std::initializer_list<Vec2> starboard);
Poly scaled(Poly poly, double k);
Poly moved(Poly poly, Vec2 by);
Poly rotated(Poly poly, double angle);
Poly flipped(Poly poly);  // mirrored to the port side
Poly ellipse(Vec2 centre, double rx, double ry, int points, double startAngle = 0);
// A closed curve through the control points (Catmull-Rom), `perSpan` points
// between neighbours.
Poly smoothed(const Poly& controls, int perSpan);
// A limb along a quadratic curve from `from` (where it is `width` wide) past
// `bend` to a point at `to`.
Poly tapered(Vec2 from, Vec2 bend, Vec2 to, double width, int points);
// Edges cut into shallow notches about `spacing` long, each `depth` deep at
// its middle: a knapped-stone edge.
Poly scalloped(const Poly& poly, double spacing, double depth);
// Edges broken up by noise of `amplitude` every `spacing`: a rough rock.
Poly roughened(const Poly& poly, double spacing, double amplitude, std::uint32_t seed);
// The wireframe wants at least this many points per outline.
constexpr std::size_t kMinOutlinePoints = 10;
// Splits the longest edges until the polygon has `minPoints` points.
Poly densified(Poly poly, std::size_t minPoints);
// Every n-th point, so a dense curve fits the wireframe's point budget.
Poly thinned(const Poly& dense, int maxPoints);

art::Contour contour(const Poly& poly);
std::vector<art::Contour> contours(std::initializer_list<Poly> polys);

MountLine pointAt(Vec2 p);
MountLine between(Vec2 from, Vec2 to);
// The line and its mirror image on the port side.
void bothSides(std::vector<MountLine>& lines, MountLine starboard);

// Scales a shape drawn at length 1 to a sprite `length` pixels long and
// `aspect` times as tall.
HullShape sized(HullShape unit, int length, double aspect);

}  // namespace vx::assetgen::ships::exotic
