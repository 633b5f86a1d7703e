#pragma once
// Interface lettering: the condensed bold console face with letter spacing
// and alignment, as filled glyphs or as outlines for gradients and glows.
#include <string_view>

#include <cairo.h>

namespace vx::art {

enum class Align { Left, Centre, Right };

struct TextStyle {
  double size = 9;      // em height in pixels
  double tracking = 0;  // extra pixels between letters
  bool bold = true;
  const char* family = "DejaVu Sans Condensed";
};

// Selects the face on cr, with grey antialiasing and light hinting so small
// labels stay crisp.
void useFont(cairo_t* cr, const TextStyle& style);

// Width of the text as laid out by drawText (no spacing after the last letter).
double textWidth(cairo_t* cr, const TextStyle& style, std::string_view text);
// Height of a capital letter: what centres a line of capitals vertically.
double capHeight(cairo_t* cr, const TextStyle& style);

// Text with its baseline at y; x is its left end, centre or right end.
// drawText fills with the current source; textPath only adds the outlines
// to the current path.
void drawText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text,
              Align align = Align::Left);
void textPath(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text,
              Align align = Align::Left);

}  // namespace vx::art
