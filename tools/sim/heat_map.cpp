/*
 * Renders a WinTable as a PNG image with cairo. heatMapLayout sizes the cells, the font and the
 * label margin from the number of classes and the longest name. heatMapPng then paints onto an
 * RGB24 image surface in this order: background, title, names, cells and legend. It streams the
 * result into a string. The layout's width and height must cover the same offsets the drawing
 * helpers use: the grid starts at kBorder + labelMargin across and kTitleHeight + labelMargin
 * down. Colours run from blue through off-white to red as the win rate rises, and a negative rate
 * is drawn grey as a pairing not fought.
 */
#include "sim/heat_map.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace vx::sim {

namespace {

constexpr int kGridSpan = 800;          // the grid's side is near this, cells permitting
constexpr int kTitleHeight = 34;
constexpr int kLegendWidth = 120;
constexpr int kBorder = 12;
constexpr int kLegendMinHeight = 100;
constexpr int kNoneKeyHeight = 34;     // the grey key below the legend bar
// Lets the layout estimate name widths before any cairo context exists, since the surface size
// depends on them.
constexpr double kCharWidth = 0.62;     // of the font size, generous for a sans face

struct Rgb {
  double r, g, b;
};
// Win rate 0 (the row always loses), 0.5 (even), 1 (the row always wins).
constexpr Rgb kLoses{0.16, 0.35, 0.78}, kEven{0.93, 0.93, 0.90}, kWins{0.80, 0.20, 0.16};
constexpr Rgb kNotFought{0.35, 0.35, 0.35}, kBackground{0.08, 0.09, 0.11}, kText{0.92, 0.92, 0.92};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Examples: a rate of 0.25 gives mix(kLoses, kEven, 0.5), 0.75 gives mix(kEven, kWins, 0.5), and
// any negative rate gives kNotFought.
Rgb rateColour(double rate) {
  if (rate < 0) return kNotFought;
  return rate < 0.5 ? mix(kLoses, kEven, rate * 2) : mix(kEven, kWins, rate * 2 - 1);
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void fill(cairo_t* cr, Rgb c, double x, double y, double w, double h) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void text(cairo_t* cr, Rgb c, double x, double y, const std::string& s) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

double textWidth(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  return extents.x_advance;
}

// Names right-aligned left of the rows, and turned upwards above the columns.
void drawNames(cairo_t* cr, const WinTable& table, const HeatMapLayout& l, int gridX, int gridY) {
  cairo_set_font_size(cr, l.fontSize);
  for (int k = 0; k < table.size(); ++k) {
    // The centre of cell k, pushed down by 0.35 of the font size so the baseline sits the glyphs
    // mid-cell; with cell 40, font 13 and k 0 this is 20 + 4.55 = 24.55.
    const double along = l.cell * (k + 0.5) + l.fontSize * 0.35;
    const double w = textWidth(cr, table.name(k));
    text(cr, kText, gridX - 6 - w, gridY + along, table.name(k));
    // Save and restore confine the translate and rotate to this one column label, so the next row
    // label is drawn in plain grid coordinates.
    cairo_save(cr);
    cairo_translate(cr, gridX + along, gridY - 6);
    // A quarter turn anticlockwise makes the name run upwards from a point 6 pixels above the
    // grid.
    cairo_rotate(cr, -std::numbers::pi / 2);
    text(cr, kText, 0, 0, table.name(k));
    cairo_restore(cr);
  }
}

void drawCells(cairo_t* cr, const WinTable& table, const HeatMapLayout& l, int gridX, int gridY) {
  // Figures appear only in cells at least 26 wide, in a font of min(12, cell / 3); a cell of 30
  // gives 10.
  const bool roomForFigures = l.cell >= 26;
  cairo_set_font_size(cr, std::min(12, l.cell / 3));
  for (int row = 0; row < table.size(); ++row) {
    for (int column = 0; column < table.size(); ++column) {
      const double rate = table.tally(row, column).winRate();
      const double x = gridX + column * l.cell, y = gridY + row * l.cell;
      // The half-pixel inset and the side one pixel short leave a one-pixel line of background
      // between neighbouring cells.
      fill(cr, rateColour(rate), x + 0.5, y + 0.5, l.cell - 1, l.cell - 1);
      if (!roomForFigures || rate < 0) continue;
      // The rate is rounded to a whole percent, so 0.667 is written "67".
      const std::string figure = std::to_string(int(std::lround(rate * 100)));
      text(cr, {0.1, 0.1, 0.1}, x + (l.cell - textWidth(cr, figure)) / 2, y + l.cell / 2.0 + 4, figure);
    }
  }
}

// A bar from 0 % at the bottom to 100 % at the top, marked every quarter.
void drawLegend(cairo_t* cr, const HeatMapLayout& l, int gridY, int gridSide) {
  const int barX = l.width - kLegendWidth + 24, barW = 24;
  // Same max as the layout's height, so a grid of a few small cells still gets a legend at least
  // 100 tall; barH - 1 is therefore never zero.
  const int barH = std::max(gridSide, kLegendMinHeight);
  // One stripe a pixel high per row: y 0 takes rate 1 (red) and y barH - 1 takes rate 0 (blue).
  for (int y = 0; y < barH; ++y) fill(cr, rateColour(1.0 - double(y) / (barH - 1)), barX, gridY + y, barW, 1);
  cairo_set_font_size(cr, 12);
  for (int quarter = 0; quarter <= 4; ++quarter) {
    // Quarter 0 sits on the bottom stripe and quarter 4 on the top one; with barH 101 the marks
    // fall 100, 75, 50, 25 and 0 pixels below gridY.
    const double y = gridY + barH - 1 - (barH - 1) * quarter / 4.0;
    fill(cr, kText, barX + barW, y, 5, 1);
    text(cr, kText, barX + barW + 8, y + 4, std::to_string(quarter * 25) + " %");
  }
  // The grey "none" swatch sits 16 below the bar, inside the kNoneKeyHeight that the layout
  // reserves.
  fill(cr, kNotFought, barX, gridY + barH + 16, barW, 12);
  text(cr, kText, barX + barW + 8, gridY + barH + 27, "none");
}

// The cairo write callback: each chunk of PNG bytes is appended to the std::string passed as
// closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

HeatMapLayout heatMapLayout(const WinTable& table) {
  HeatMapLayout l;
  // Treats an empty table as one class, so the division below never is by zero.
  const int n = std::max(table.size(), 1);
  // 10 classes give 80, clamped to 64; 100 classes give 8, clamped to 12, so a large table's grid
  // grows past kGridSpan.
  l.cell = std::clamp(kGridSpan / n, 12, 64);
  // A cell of 12 gives font 10 and a cell of 64 gives 13.
  l.fontSize = std::clamp(l.cell - 2, 9, 13);
  std::size_t longest = 0;
  for (int k = 0; k < table.size(); ++k) longest = std::max(longest, table.name(k).size());
  // For font 13 and a longest name of 10 characters: ceil(0.62 * 13 * 10) = 81, plus 12 gives 93.
  l.labelMargin = int(std::ceil(kCharWidth * l.fontSize * double(longest))) + kBorder;
  const int grid = n * l.cell;
  l.width = kBorder + l.labelMargin + grid + kLegendWidth;
  // Title, then names above the grid, then the grid or the legend bar (whichever is taller), then
  // the "none" key, then the border.
  l.height = kTitleHeight + l.labelMargin + std::max(grid, kLegendMinHeight) + kNoneKeyHeight + kBorder;
  return l;
}

std::string heatMapPng(const WinTable& table, const std::string& title) {
  const HeatMapLayout l = heatMapLayout(table);
  // Declared before the context, so the context is destroyed first; both are released on any exit.
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, l.width, l.height), cairo_surface_destroy);
  Context context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  fill(cr, kBackground, 0, 0, l.width, l.height);
  cairo_set_font_size(cr, 14);
  text(cr, kText, kBorder, 22, title);
  const int gridX = kBorder + l.labelMargin, gridY = kTitleHeight + l.labelMargin;
  drawNames(cr, table, l, gridX, gridY);
  drawCells(cr, table, l, gridX, gridY);
  // The grid's side in pixels, for the legend bar's minimum height.
  drawLegend(cr, l, gridY, table.size() * l.cell);
  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png);
  return png;
}

}  // namespace vx::sim
