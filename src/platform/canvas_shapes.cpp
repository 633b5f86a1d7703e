// The canvas's pen and brush shapes, drawn with Cairo, but for thick straight
// lines and thick circular arcs, which have a faster way of their own. Paths run through pixel centres
// (integer + 0.5) so one-pixel lines cover whole pixels.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "platform/canvas_impl.h"
#include "platform/thick_arc.h"
#include "platform/thick_line.h"

namespace vx {

namespace {

void setColour(cairo_t* cr, TColor colour) {
  cairo_set_source_rgb(cr, redOf(colour) / 255.0, greenOf(colour) / 255.0, blueOf(colour) / 255.0);
}

// Thin lines are drawn unsmoothed: crisp, and markedly cheaper in a busy frame.
cairo_antialias_t smoothingFor(const CanvasPen& pen) {
  return pen.width > 1 ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE;
}

void strokeWithPen(cairo_t* cr, const CanvasPen& pen) {
  const bool thick = pen.width > 1;
  cairo_set_antialias(cr, smoothingFor(pen));
  cairo_set_line_width(cr, std::max(1, pen.width));
  cairo_set_line_cap(cr, thick ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, thick ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  setColour(cr, pen.color);
  cairo_stroke(cr);
}

// The current path filled with the brush (none when clear), then outlined with the pen.
void fillAndStroke(cairo_t* cr, const CanvasBrush& brush, const CanvasPen& pen) {
  if (brush.style == BrushStyle::Solid) {
    cairo_set_antialias(cr, smoothingFor(pen));
    setColour(cr, brush.color);
    cairo_fill_preserve(cr);
  }
  strokeWithPen(cr, pen);
}

// The ellipse whose one-pixel outline fits the box, right and bottom exclusive.
struct Ellipse {
  double centreX, centreY, radiusX, radiusY;
};

Ellipse ellipseInBox(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  return {(left + right) / 2.0, (top + bottom) / 2.0, std::max(0.5, (right - left - 1) / 2.0),
          std::max(0.5, (bottom - top - 1) / 2.0)};
}

bool emptyBox(int x1, int y1, int x2, int y2) { return x1 == x2 || y1 == y2; }

// Parameter angle of the point where the radial through pixel (x, y) meets the ellipse.
double radialAngle(const Ellipse& e, int x, int y) {
  return std::atan2((y + 0.5 - e.centreY) / e.radiusY, (x + 0.5 - e.centreX) / e.radiusX);
}

// The elliptic arc between the radials through two points runs counter-
// clockwise on screen (decreasing angle, as screen y grows downwards) from
// `start` to `end`. The same radial twice means the whole ellipse.
struct ArcAngles {
  double start, end;
  double sweep() const { return start - end; }
};

ArcAngles arcAngles(const Ellipse& e, Point from, Point to) {
  const double start = radialAngle(e, from.x, from.y);
  double end = radialAngle(e, to.x, to.y);
  if (end >= start) end -= 2 * std::numbers::pi;
  return {start, end};
}

void addArc(cairo_t* cr, const Ellipse& e, Point from, Point to) {
  const ArcAngles angles = arcAngles(e, from, to);
  cairo_save(cr);
  cairo_translate(cr, e.centreX, e.centreY);
  cairo_scale(cr, e.radiusX, e.radiusY);
  cairo_arc_negative(cr, 0, 0, 1, angles.start, angles.end);
  cairo_restore(cr);
}

}  // namespace

void Canvas::moveTo(int x, int y) { impl_->position = {x, y}; }

void Canvas::lineTo(int x, int y) {
  const Point from = impl_->position;
  impl_->position = {x, y};
  if (!impl_->drawing()) return;
  if (pen.width > 1) {
    drawThickLine(impl_->pixels(), from.x + 0.5, from.y + 0.5, x + 0.5, y + 0.5, pen.width, toRgb565(pen.color));
    return;
  }
  cairo_t* cr = impl_->cairo.draw();
  if (!cr) return;
  cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
  cairo_line_to(cr, x + 0.5, y + 0.5);
  strokeWithPen(cr, pen);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  if (!impl_->drawing()) return;
  cairo_t* cr = impl_->cairo.draw();
  if (!cr || emptyBox(x1, y1, x2, y2)) return;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  cairo_rectangle(cr, left + 0.5, top + 0.5, std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1);
  fillAndStroke(cr, brush, pen);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  if (!impl_->drawing()) return;
  cairo_t* cr = impl_->cairo.draw();
  if (!cr || emptyBox(x1, y1, x2, y2)) return;
  const Ellipse e = ellipseInBox(x1, y1, x2, y2);
  cairo_new_sub_path(cr);
  addArc(cr, e, {x1, y1}, {x1, y1});
  cairo_close_path(cr);
  fillAndStroke(cr, brush, pen);
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!impl_->drawing() || emptyBox(x1, y1, x2, y2)) return;
  const Ellipse e = ellipseInBox(x1, y1, x2, y2);
  if (pen.width > 1 && e.radiusX == e.radiusY) {  // the shield arcs: a faster way of their own
    const ArcAngles angles = arcAngles(e, {x3, y3}, {x4, y4});
    drawThickArc(impl_->pixels(), e.centreX, e.centreY, e.radiusX, angles.start, angles.sweep(), pen.width,
                 toRgb565(pen.color));
    return;
  }
  cairo_t* cr = impl_->cairo.draw();
  if (!cr) return;
  cairo_new_sub_path(cr);
  addArc(cr, e, {x3, y3}, {x4, y4});
  strokeWithPen(cr, pen);
}

void Canvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!impl_->drawing()) return;
  cairo_t* cr = impl_->cairo.draw();
  if (!cr || emptyBox(x1, y1, x2, y2)) return;
  const Ellipse e = ellipseInBox(x1, y1, x2, y2);
  cairo_move_to(cr, e.centreX, e.centreY);
  addArc(cr, e, {x3, y3}, {x4, y4});  // joined to the centre by the first radius
  cairo_close_path(cr);               // and the second
  fillAndStroke(cr, brush, pen);
}

void Canvas::polygon(std::span<const Point> points) {
  if (!impl_->drawing()) return;
  cairo_t* cr = impl_->cairo.draw();
  if (!cr || points.size() < 2) return;
  for (const Point& p : points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);  // GDI's default alternate filling
  fillAndStroke(cr, brush, pen);
}

}  // namespace vx
