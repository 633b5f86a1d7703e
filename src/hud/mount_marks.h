#pragma once
// The marks of a class's weapon mounts on its wireframe, looked up in the
// mount tables and drawn with the canvas's current pen and brush.
#include "platform/canvas.h"
#include "state/mount_tables.h"

namespace vx::hud {

// Whose marks, and where the table's panel offsets start on screen.
struct ClassMarks {
  const ClassMountMarks& mounts;
  Point origin;
};

void drawBeamEmitterMark(Canvas& canvas, const ClassMarks& marks, int emitter);
void drawTorpedoTubeMark(Canvas& canvas, const ClassMarks& marks, int group, int launcher, int slot);
void drawPulseCannonMark(Canvas& canvas, const ClassMarks& marks, int group, int cannon, int slot);

}  // namespace vx::hud
