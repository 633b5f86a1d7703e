#pragma once
// Plates of the menu console: outlines with individually cut corners, and
// bevelled metal plates filling them.
#include <cstdint>

#include <cairo.h>

#include "art/ui_colour.h"
#include "art/ui_metal.h"
#include "art/ui_text.h"

namespace vx::art {

struct CornerCuts {
  double topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
  static constexpr CornerCuts all(double cut) { return {cut, cut, cut, cut}; }
};

// Adds the box with its corners cut at 45 degrees to the current path.
void cutCornerPath(cairo_t* cr, Box box, CornerCuts cuts);

struct PlateLook {
  UiColour top = palette::kMetalTop;
  UiColour bottom = palette::kMetalBottom;
  UiColour outline = palette::kEdgeShadow;
  double outlineAlpha = 1;
  Relief relief = Relief::Raised;
};

// A brushed plate with a bevel and a one-pixel outline; the brushing is the
// same for the same seed.
void paintPlate(cairo_t* cr, Box box, CornerCuts cuts, const PlateLook& look, std::uint32_t seed);

// Text turned a quarter turn, centred on (x, y): direction -1 reads upwards,
// +1 downwards. Only the outlines are added to the current path.
void sidewaysTextPath(cairo_t* cr, const TextStyle& style, double x, double y, const char* text,
                      int direction);

}  // namespace vx::art
