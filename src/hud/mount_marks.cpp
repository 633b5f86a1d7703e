/*
 * Draws one weapon-mount mark per call on a class's wireframe. Each function looks its mount up in
 * the class's table, returns without drawing when there is no entry, and adds the marks' origin to
 * the table's offsets.
 */
#include "hud/mount_marks.h"

namespace vx::hud {

namespace {

constexpr int kSlotMarkSize = 2;

}  // namespace

void drawBeamEmitterMark(Canvas& canvas, const ClassMarks& marks, int emitter) {
  const BeamMark* mark = marks.mounts.beam(emitter);
  if (!mark) return;
  const Point o = marks.origin;
  canvas.line(o.x + mark->x1, o.y + mark->y1, o.x + mark->x2, o.y + mark->y2);
}

void drawTorpedoTubeMark(Canvas& canvas, const ClassMarks& marks, int group, int launcher, int slot) {
  const SlotRow* row = marks.mounts.tube(group, launcher);
  if (!row) return;
  const SlotRow::Point p = row->slot(slot);
  const int x = marks.origin.x + p.x, y = marks.origin.y + p.y;
  // Tubes show as small ellipses, cannons as filled squares of the same size.
  canvas.ellipse(x, y, x + kSlotMarkSize, y + kSlotMarkSize);
}

void drawPulseCannonMark(Canvas& canvas, const ClassMarks& marks, int group, int cannon, int slot) {
  const SlotRow* row = marks.mounts.cannon(group, cannon);
  if (!row) return;
  const SlotRow::Point p = row->slot(slot);
  const int x = marks.origin.x + p.x, y = marks.origin.y + p.y;
  canvas.fillRect({x, y, x + kSlotMarkSize, y + kSlotMarkSize});
}

}  // namespace vx::hud
