/*
 * Turns a hull shape and its mount layout into the panel's wireframe picture and into text lines
 * that tell the panel where to mark each weapon. wireframeTransform is computed first, either from
 * the design's pinned scale and centre or by fitting the outline's bounds into the window. The
 * same transform must then go to both paintWireframe and mountMarkLines so the marks land on the
 * painted mounts. Picture coordinates are relative to the wireframe image; panel coordinates add
 * the window's offset on the panel.
 */
#include "assetgen/ships/ship_wireframe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/ship_catalogue.h"
#include "hud/panel_layout.h"

namespace vx::assetgen::ships {

namespace {

// Free pixels kept on every side when a hull outline is fitted into the window.
constexpr double kMargin = 8;
constexpr double kMarkLength = 5;  // beam marks are short strokes
constexpr double kSlotStep = 8;    // slot marks of a launcher or cannon sit 8 pixels apart

// Starts inverted, with left and top at the largest double and right and bottom at its negative,
// so the first point sets every edge; left greater than right afterwards means no point was seen.
struct Bounds {
  double left = std::numeric_limits<double>::max(), top = left;
  double right = -left, bottom = -left;
};

Bounds outlineBounds(const HullShape& shape) {
  Bounds b;
  for (const auto& polygon : shape.outline)
    for (const Vec2 p : polygon) {
      b.left = std::min(b.left, p.x);
      b.right = std::max(b.right, p.x);
      b.top = std::min(b.top, p.y);
      b.bottom = std::max(b.bottom, p.y);
    }
  // An outline with no points falls back to a box of the shape's width and height centred on the
  // origin, so the fit still has bounds to work from.
  if (b.left > b.right) b = {-shape.width / 2.0, -shape.height / 2.0, shape.width / 2.0, shape.height / 2.0};
  return b;
}

// Moves to the first point and draws lines to the rest, adding to the current path without
// stroking; a closed path joins the last point back to the first.
void tracePath(cairo_t* cr, const WireframeTransform& t, const std::vector<Vec2>& points, bool closed) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 p = t.toPicture(points[i]);
    (i ? cairo_line_to : cairo_move_to)(cr, p.x, p.y);
  }
  if (closed) cairo_close_path(cr);
}

void strokeHull(cairo_t* cr, const HullShape& shape, const WireframeTransform& t) {
  for (const auto& polygon : shape.outline) tracePath(cr, t, polygon, true);
  cairo_set_source_rgba(cr, 0.0, 0.55, 1.0, 0.35);  // soft halo under the line
  cairo_set_line_width(cr, 3.5);
  // stroke_preserve keeps the outline path, so the wide translucent pass is followed by the thin
  // bright line drawn over it.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 0.35, 0.8, 1.0);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // cairo_stroke has cleared the path, so the open detail lines are traced and stroked on their
  // own, darker and thinner.
  for (const auto& line : shape.details) tracePath(cr, t, line, false);
  cairo_set_source_rgb(cr, 0.1, 0.45, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Dim sockets where the panel lights up each weapon's readiness.
void strokeMounts(cairo_t* cr, const ShipLayout& layout, const WireframeTransform& t) {
  cairo_set_source_rgb(cr, 0.25, 0.35, 0.45);
  cairo_set_line_width(cr, 1);
  // Launchers become 4 by 4 squares, cannons circles of radius 2.2 and beam emitters circles of
  // 1.6, all gathered into one path and stroked together once the last loop ends.
  for (const auto& facing : layout.tubes)
    for (const Mount& m : facing) {
      const Vec2 p = t.toPicture(m.at);
      cairo_rectangle(cr, p.x - 2, p.y - 2, 4, 4);
    }
  for (const auto& facing : layout.cannons)
    for (const Mount& m : facing) {
      const Vec2 p = t.toPicture(m.at);
      // A new sub-path keeps each circle from being joined by a straight line to the end of the
      // previous mark.
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x, p.y, 2.2, 0, 2 * M_PI);
    }
  for (const Mount& m : layout.beams) {
    const Vec2 p = t.toPicture(m.at);
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, 1.6, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
  // Engines are filled rather than stroked: each gets a radial gradient from a bright, nearly
  // opaque centre to a transparent edge at radius 4. The pattern is released after its fill
  // because the context holds its own reference.
  for (const Mount& engine : layout.engines) {
    const Vec2 p = t.toPicture(engine.at);
    cairo_pattern_t* glow = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, 4);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.4, 0.8, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.0, 0.3, 0.8, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, p.x, p.y, 4, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
}

// Rounds halves away from zero, so 37.5 becomes 38.
int rounded(double v) { return int(std::lround(v)); }

// Bow and stern emitters are marked by an upright stroke, flank ones by a flat one.
std::string beamMark(int emitter, const Mount& mount, const WireframeTransform& t) {
  const Vec2 c = t.toPanel(mount.at);
  // Angles are in 256ths of a turn, so angle * pi / 128 is radians. The mark is upright when the
  // angle lies nearer the bow-stern axis than the flank axis: 0 and 128 give upright marks, 64 a
  // flat one.
  const bool upright = std::abs(std::cos(mount.angle * M_PI / 128)) > std::abs(std::sin(mount.angle * M_PI / 128));
  // The mark is kMarkLength long and centred on the mount: an upright mark at panel (100, 40) runs
  // from (100, 38) to (100, 43), a flat one from (98, 40) to (103, 40).
  const int x1 = upright ? rounded(c.x) : rounded(c.x - kMarkLength / 2);
  const int y1 = upright ? rounded(c.y - kMarkLength / 2) : rounded(c.y);
  const int x2 = upright ? x1 : x1 + int(kMarkLength);
  const int y2 = upright ? y1 + int(kMarkLength) : y1;
  return "beam " + std::to_string(emitter) + " line " + std::to_string(x1) + " " + std::to_string(y1) + " " +
         std::to_string(x2) + " " + std::to_string(y2);
}

// Slot marks run along x for bow and stern groups, along y for flank groups.
// Slot k sits k steps from the row's base: bow and starboard rows end on the
// mount, the others start on it. Authored wireframes give the bases outright.
std::string slotRowMark(const char* kind, int facing, int number, const Mount& mount, int slots,
                        const WireframeTransform& t) {
  const bool alongX = facing == kFore || facing == kAft;
  const bool endsAtMount = facing == kFore || facing == kStarboard;
  Vec2 base = t.toPanel(mount.at);
  // For fitted designs the base is moved back so the row stays inside the window. A fore row of 3
  // slots on a mount at panel x 120 gets base 96, putting slots 1 to 3 at 104, 112 and 120; an aft
  // row moves back one step, so its slot 1 lands on the mount.
  if (!t.marksStartAtMounts) (alongX ? base.x : base.y) -= kSlotStep * (endsAtMount ? slots : 1);
  // Facings are written counting from 1, and the trailing axis letter tells the panel which way
  // the slots run.
  return std::string(kind) + " " + std::to_string(facing + 1) + " " + std::to_string(number) + " " +
         std::to_string(rounded(base.x)) + " " + std::to_string(rounded(base.y)) + (alongX ? " x" : " y");
}

}  // namespace

Vec2 WireframeTransform::toPanel(Vec2 p) const {
  const Vec2 q = toPicture(p);
  // Panel pixels are picture pixels shifted by the window's place on the panel.
  return {q.x + panel::kWireframeX, q.y + panel::kWireframeY};
}

WireframeTransform wireframeTransform(const HullShape& shape) {
  // An authored wireframe gives its centre in panel pixels, so the window offset is taken off to
  // get picture pixels, and its marks then start at the mounts.
  if (shape.wireframe)
    return {shape.wireframe->scale, shape.wireframe->centreX - panel::kWireframeX,
            shape.wireframe->centreY - panel::kWireframeY, true};
  const Bounds b = outlineBounds(shape);
  // Takes the largest scale at which both width and height fit inside the margins. For example,
  // bounds 40 by 20 in a 120 by 80 window give min(104/40, 64/20) = 2.6.
  const double scale = std::min((panel::kWireframeWidth - 2 * kMargin) / (b.right - b.left),
                                (panel::kWireframeHeight - 2 * kMargin) / (b.bottom - b.top));
  // The centre is chosen so the middle of the bounds maps to the middle of the window.
  return {scale, panel::kWireframeWidth / 2.0 - (b.left + b.right) / 2 * scale,
          panel::kWireframeHeight / 2.0 - (b.top + b.bottom) / 2 * scale, false};
}

art::ArtImage paintWireframe(const HullShape& shape, const ShipLayout& layout, const WireframeTransform& transform) {
  art::ArtImage image(panel::kWireframeWidth, panel::kWireframeHeight);
  cairo_t* cr = image.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeHull(cr, shape, transform);
  strokeMounts(cr, layout, transform);
  return image;
}

std::vector<std::string> mountMarkLines(const AuthoredShip& authored, const ShipLayout& layout,
                                        const WireframeTransform& transform) {
  // The class's block opens with its name and the wireframe file it uses. Beams follow, numbered
  // from 1 in layout order, then, for each of the four facings, its launchers and then its
  // cannons, numbered from 1 within the facing.
  std::vector<std::string> lines = {"class " + authored.className, "wireframe " + wireframePath(authored.index)};
  for (std::size_t i = 0; i < layout.beams.size(); ++i)
    lines.push_back(beamMark(int(i) + 1, layout.beams[i], transform));
  for (int f = 0; f < 4; ++f) {
    const auto& tubes = layout.tubes[std::size_t(f)];
    for (std::size_t j = 0; j < tubes.size(); ++j)
      lines.push_back(slotRowMark("tube", f, int(j) + 1, tubes[j], authored.torpedoes.tubes[std::size_t(f)].slots, transform));
    const auto& cannons = layout.cannons[std::size_t(f)];
    for (std::size_t j = 0; j < cannons.size(); ++j)
      lines.push_back(slotRowMark("pulse", f, int(j) + 1, cannons[j], authored.pulse.cannons[std::size_t(f)].slots, transform));
  }
  return lines;
}

}  // namespace vx::assetgen::ships
