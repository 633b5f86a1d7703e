// The weapons on a hull, drawn small but clear enough for a player to tell
// where the guns are: launcher hatches, turrets aiming along their facing,
// and beam emitters glowing faintly.
#include <algorithm>
#include <cmath>

#include "assetgen/ships/hulls_concord_painter.h"

namespace vx::assetgen::ships::concord {

namespace {

constexpr Vec2 kFacingDirection[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// A rectangle centred on `at`, `along` long in direction `d` and `across` wide.
HullPainter::Path orientedBox(Vec2 at, Vec2 d, double along, double across) {
  return [=](cairo_t* cr) {
    const Vec2 n{-d.y, d.x};
    cairo_new_path(cr);
    for (const auto& [a, b] : {std::pair{1, 1}, {1, -1}, {-1, -1}, {-1, 1}})
      cairo_line_to(cr, at.x + d.x * along / 2 * a + n.x * across / 2 * b,
                    at.y + d.y * along / 2 * a + n.y * across / 2 * b);
    cairo_close_path(cr);
  };
}

}  // namespace

// Small ships get the smallest marks that still read; big ones stop growing
// them so their guns don't look like toys.
double HullPainter::mountRadius() const { return std::clamp(length_ * 0.024, 1.5, 4.0); }

void HullPainter::tube(Vec2 at, Facing facing) {
  const double r = mountRadius();
  const Vec2 d = kFacingDirection[facing];
  const Path rim = orientedBox(at, d, 2.2 * r, 1.5 * r);
  const Path hatch = orientedBox(at, d, 1.5 * r, 0.8 * r);
  fill(rim, livery_.tone(Tone::Trim));
  fill(hatch, livery_.tone(Tone::Dark));
  relief_.raise(0.25 * r, 0.5, rim);
  relief_.raise(-0.45 * r, 0.5, hatch);
}

void HullPainter::cannon(Vec2 at, Facing facing) {
  const double r = mountRadius();
  const Vec2 d = kFacingDirection[facing];
  const Vec2 n{-d.y, d.x};
  const double barrelWidth = std::max(1.0, 0.35 * r);
  // Bigger turrets carry twin barrels.
  const std::vector<double> offsets = r >= 2.8 ? std::vector<double>{-0.3 * r, 0.3 * r} : std::vector<double>{0};
  for (const double offset : offsets) {
    const Vec2 root{at.x + n.x * offset, at.y + n.y * offset};
    const Path barrel = [=](cairo_t* cr) {
      cairo_new_path(cr);
      cairo_move_to(cr, root.x + d.x * 0.3 * r, root.y + d.y * 0.3 * r);
      cairo_line_to(cr, root.x + d.x * 1.8 * r, root.y + d.y * 1.8 * r);
    };
    stroke(relief_.colour(), barrel, livery_.tone(Tone::Metal).scaled(0.7), barrelWidth);
    relief_.raiseLine(0.7 * r, barrelWidth, barrel);
  }
  const Path base = ellipsePath(at, 0.85 * r, 0.85 * r);
  fill(base, livery_.tone(Tone::Metal));
  fill(ellipsePath(at, 0.35 * r, 0.35 * r), livery_.tone(Tone::Trim));
  relief_.raise(0.9 * r, 0.7 * r, base);
}

void HullPainter::beam(Vec2 at) {
  const double r = mountRadius();
  const Path node = ellipsePath(at, 0.7 * r, 0.7 * r);
  fill(node, livery_.tone(Tone::Metal));
  fill(ellipsePath(at, 0.4 * r, 0.4 * r), livery_.beam);
  relief_.raise(0.5 * r, 0.5 * r, node);
  glowDot(at, r, livery_.beam, 0.3);
}

}  // namespace vx::assetgen::ships::concord
