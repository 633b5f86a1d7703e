// Every weapon mount of the player's ship marked on its wireframe in the
// colour of its readiness.
#include <cmath>
#include <string>

#include "assets/ship_catalogue.h"
#include "hud/mount_marks.h"
#include "hud/mount_readiness.h"
#include "hud/panel_sections.h"
#include "hud/player_target.h"
#include "state/beam_arcs.h"
#include "state/bearing.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

constexpr int kVisibleOpacity = 50;
// Ranges are divided by ZoomLevel in inRange: at zoom 2 beams reach 1000 and torpedoes 2000.
constexpr double kBeamRange = 2000, kPulseRange = 2000, kTorpedoRange = 4000;  // at zoom level 1

// What every mount's "could fire now" test shares: a live, seen target and
// how far off it lies.
struct TargetFix {
  // Stays false with zero distance when there is no living target or its opacity is 50 or less, so
  // inRange fails and no mount bears.
  bool engageable = false;
  double distance = 0;
  double bearing = 0;  // relative to ship 1's heading
};

TargetFix fixOnTarget(const TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  const Tlod* target = livingTarget(form);
  TargetFix fix;
  if (!target || target->opacity <= kVisibleOpacity) return fix;
  fix.engageable = true;
  fix.distance = std::hypot(target->x - ship1.x, target->y - ship1.y);
  // Relative to ship 1's heading, the frame beamArcCovers tests against.
  fix.bearing = relativeBearing(bearingTo(ship1.x, ship1.y, target->x, target->y), ship1.heading);
  return fix;
}

bool inRange(const TForm1& form, const TargetFix& fix, double range) {
  return fix.engageable && fix.distance <= range / form.ZoomLevel;
}

// The brush takes the pen colour so each mark is drawn filled in one colour.
void usePen(Canvas& canvas, const CanvasPen& pen) {
  canvas.pen = pen;
  canvas.brush = {pen.color, BrushStyle::Solid};
}

// A whole of 0 or less gives 0 instead of dividing: 30 of 120 gives 25.
double percent(double part, double whole) { return whole > 0 ? part / whole * 100 : 0; }

void markBeams(Canvas& canvas, const TForm1& form, const ClassMarks& marks, const TargetFix& fix) {
  const Tlod& ship = form.Ships[1];
  const bool reach = inRange(form, fix, kBeamRange);
  // Emitters are numbered from 1, and the count is capped at kBeamEmitters.
  for (int i = 1; i <= std::min<int>(ship.beamCount, kBeamEmitters); ++i) {
    // A beam bears when the target is in reach and inside that emitter's own arc; launchers and
    // cannons use ship.arcHasTarget per group instead.
    const bool bears = reach && beamArcCovers(ship.beamArc[i], fix.bearing);
    usePen(canvas, readinessPen(MountKind::Beam, percent(ship.beamCharge[i], ship.beamMaxCharge[i]),
                                ship.beamState[i], bears));
    drawBeamEmitterMark(canvas, marks, i);
  }
}

void markLaunchers(Canvas& canvas, const TForm1& form, const ClassMarks& marks, const TargetFix& fix) {
  const Tlod& ship = form.Ships[1];
  const bool reach = inRange(form, fix, kTorpedoRange);
  // Groups 1 to 4; absent groups draw no marks.
  for (int g = 1; g <= 4; ++g) {
    const TorpedoGroup& group = ship.torpedoGroups[g];
    if (!group.present) continue;
    const bool bears = reach && ship.arcHasTarget[g];
    for (int j = 1; j <= std::min<int>(group.launcherCount, kLaunchersPerGroup); ++j)
      for (int k = 1; k <= std::min<int>(group.slotCount[j], kSlotsPerMount); ++k) {
        const TorpedoSlot& slot = group.slots[j][k];
        // A ready slot counts as full; otherwise reloadCounter against the reload time for the
        // ship's current torpedo kind.
        const double load = slot.ready ? 100 : percent(slot.reloadCounter, slot.reloadTime[ship.torpedoKind]);
        usePen(canvas, readinessPen(MountKind::Launcher, load, group.launcherState[j], bears));
        drawTorpedoTubeMark(canvas, marks, g, j, k);
      }
  }
}

void markCannons(Canvas& canvas, const TForm1& form, const ClassMarks& marks, const TargetFix& fix) {
  const Tlod& ship = form.Ships[1];
  const bool reach = inRange(form, fix, kPulseRange);
  for (int g = 1; g <= 4; ++g) {
    const PulseGroup& group = ship.pulseGroups[g];
    if (!group.present) continue;
    const bool bears = reach && ship.arcHasTarget[g];
    for (int c = 1; c <= std::min<int>(group.cannonCount, kCannonsPerGroup); ++c)
      for (int k = 1; k <= std::min<int>(group.shotCount[c], kSlotsPerMount); ++k) {
        const PulseSlot& slot = group.slots[c][k];
        // Same rule as torpedo slots: ready is 100, else reloadProgress over reloadTime.
        const double load = slot.ready ? 100 : percent(slot.reloadProgress, slot.reloadTime);
        usePen(canvas, readinessPen(MountKind::Launcher, load, group.cannonState[c], bears));
        drawPulseCannonMark(canvas, marks, g, c, k);
      }
  }
}

}  // namespace

void drawMountMarks(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  // Marks are skipped in HudMode 3 or once ship 1's hull is gone.
  if (form.HudMode == 3 || ship1.hull <= 0) return;
  const ClassMountMarks* mounts = form.PanelMounts.marksOf(ship1.className, wireframePath(form.SideOneClass[1]));
  // No marks known for this class and wireframe means nothing is drawn.
  if (!mounts) return;
  // The marks are placed relative to the panel's top-left corner.
  const ClassMarks marks{*mounts, {form.PanelLeft, form.PanelTop}};
  const TargetFix fix = fixOnTarget(form);
  Canvas& canvas = form.Draw.canvas();
  if (ship1.hasBeams) markBeams(canvas, form, marks, fix);
  if (ship1.hasTorpedoes) markLaunchers(canvas, form, marks, fix);
  if (ship1.hasPulse) markCannons(canvas, form, marks, fix);
  // Restores a pen width of 1 for whatever draws next.
  canvas.pen.width = 1;
}

}  // namespace vx::hud
