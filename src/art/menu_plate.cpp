/*
 * Builds cut-corner paths and paints plates in three passes over rebuilt paths: a brushed fill of
 * the full outline, a bevel one pixel in, and a one-pixel outline. It also sets text a quarter
 * turn.
 */
#include "art/menu_plate.h"

#include <numbers>

#include "art/ui_text.h"

namespace vx::art {

void cutCornerPath(cairo_t* cr, Box box, CornerCuts cuts) {
  // Starts past the top-left cut and runs clockwise; a zero cut repeats a point and leaves a
  // square corner.
  cairo_move_to(cr, box.x + cuts.topLeft, box.y);
  cairo_line_to(cr, box.right() - cuts.topRight, box.y);
  cairo_line_to(cr, box.right(), box.y + cuts.topRight);
  cairo_line_to(cr, box.right(), box.bottom() - cuts.bottomRight);
  cairo_line_to(cr, box.right() - cuts.bottomRight, box.bottom());
  cairo_line_to(cr, box.x + cuts.bottomLeft, box.bottom());
  cairo_line_to(cr, box.x, box.bottom() - cuts.bottomLeft);
  cairo_line_to(cr, box.x, box.y + cuts.topLeft);
  cairo_close_path(cr);
}

void paintPlate(cairo_t* cr, Box box, CornerCuts cuts, const PlateLook& look, std::uint32_t seed) {
  cutCornerPath(cr, box, cuts);
  fillMetal(cr, box, look.top, look.bottom, seed);
  const Box inner = box.inset(1);
  cutCornerPath(cr, inner, cuts);
  bevel(cr, inner, 1, look.relief);
  // On a whole-pixel box, a one-pixel line half a pixel in covers exactly the outermost pixel
  // ring.
  cutCornerPath(cr, box.inset(0.5), cuts);
  setSource(cr, look.outline, look.outlineAlpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void sidewaysTextPath(cairo_t* cr, const TextStyle& style, double x, double y, const char* text,
                      int direction) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, direction * std::numbers::pi / 2);
  textPath(cr, style, 0, capHeight(cr, style) / 2, text, Align::Centre);
  cairo_restore(cr);
}

}  // namespace vx::art
