#pragma once
// Console hardware for interface art: gunmetal plates, bevels, sunk screens,
// seams, rivets, vents and lamps.
#include <cstdint>

#include <cairo.h>

#include "art/ui_colour.h"

namespace vx::art {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// Outlines added to the current path. Chamfered corners are cut at 45
// degrees; the top-left one may be cut deeper, to run along a cut outer
// corner of the picture.
void chamferedPath(cairo_t* cr, Box box, double cut);
void chamferedPath(cairo_t* cr, Box box, double cut, double topLeftCut);
void roundedPath(cairo_t* cr, Box box, double radius);

// Fills the current path (and consumes it) with gunmetal: a sheen from `top`
// to `bottom` over `bounds`, crossed by faint horizontal brushing that is the
// same for the same seed.
void fillMetal(cairo_t* cr, Box bounds, UiColour top, UiColour bottom, std::uint32_t seed);

// Strokes light and shadow just inside the current path (and consumes it):
// Raised is lit along its upper edges, Sunk along its lower ones.
enum class Relief { Raised, Sunk };
void bevel(cairo_t* cr, Box bounds, double width, Relief relief);

// A screen set into the console: a face of `face` colour in a sunk rim.
void screenWell(cairo_t* cr, Box box, double radius, UiColour face = palette::kScreen);

// A metal ring from radius `inner` to `outer` around an instrument, lit from
// the top left, with a dark outer edge.
void bezel(cairo_t* cr, double x, double y, double inner, double outer);

// A groove between plates: a shadow line with a lit line below or right of it.
void seam(cairo_t* cr, double x1, double y1, double x2, double y2);
void rivet(cairo_t* cr, double x, double y, double radius);
// `count` dark slits across the box, each leaning `slant` pixels to the right.
void vent(cairo_t* cr, Box box, int count, double slant);
// A small lit lamp with a halo of light around it.
void lamp(cairo_t* cr, double x, double y, double radius, UiColour colour);

}  // namespace vx::art
