/*
 * Lays out lettering one glyph at a time through cairo's toy text API so tracking can go between
 * letters. Each public call selects the style's font first; layOut measures the whole width with
 * textWidth for alignment and then steps the pen by the same per-letter advances, so measured and
 * drawn widths agree.
 */
#include "art/ui_text.h"

namespace vx::art {

namespace {

double advance(cairo_t* cr, char letter) {
  const char glyph[2] = {letter, '\0'};
  cairo_text_extents_t extents;
  cairo_text_extents(cr, glyph, &extents);
  return extents.x_advance;
}

// Places the letters one by one (the toy text API knows no letter spacing)
// and hands each to `put` at its pen position.
template <typename Put>
void layOut(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text, Align align,
            Put put) {
  useFont(cr, style);
  const double width = textWidth(cr, style, text);
  // Centre with x 100 and a width of 40 starts the pen at 60.
  double pen = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
  for (const char letter : text) {
    const char glyph[2] = {letter, '\0'};
    cairo_move_to(cr, pen, y);
    put(glyph);
    pen += advance(cr, letter) + style.tracking;
  }
}

}  // namespace

void useFont(cairo_t* cr, const TextStyle& style) {
  cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double textWidth(cairo_t* cr, const TextStyle& style, std::string_view text) {
  useFont(cr, style);
  double width = 0;
  for (const char letter : text) width += advance(cr, letter) + style.tracking;
  // The last letter's tracking is taken back: advances 6 and 7 with tracking 1 sum to 15 and give
  // 14; empty text gives 0, not minus the tracking.
  return text.empty() ? 0 : width - style.tracking;
}

double capHeight(cairo_t* cr, const TextStyle& style) {
  useFont(cr, style);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "H", &extents);
  // y_bearing is negative above the baseline, so its negation is the capital's height in pixels.
  return -extents.y_bearing;
}

void drawText(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text, Align align) {
  layOut(cr, style, x, y, text, align, [cr](const char* glyph) { cairo_show_text(cr, glyph); });
}

void textPath(cairo_t* cr, const TextStyle& style, double x, double y, std::string_view text, Align align) {
  layOut(cr, style, x, y, text, align, [cr](const char* glyph) { cairo_text_path(cr, glyph); });
}

}  // namespace vx::art
