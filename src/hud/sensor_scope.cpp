// The sensor scope: ship 1 in the middle, every ship and map object within
// range around it, and what is left of it when the sensors are hit.
#include <cmath>

#include "assets/asset_tables.h"
#include "hud/hud_colours.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "hud/player_target.h"

namespace vx::hud {

namespace {

constexpr int kScopeRange = 60;   // dots this far from the centre fall off the scope
constexpr int kPingLast = 58;     // the ping's largest radius before it starts again
constexpr int kVisibleOpacity = 50;
constexpr int kNebulaKinds = 5;

// Nebula dot colours by map object kind 1..5; planets, moons and suns are grey.
constexpr TColor kNebulaColours[kNebulaKinds] = {kYellow, kRed, kGreen, kBlue, kDarkPurple};

struct Scope {
  int x, y;  // centre on screen
  int divisor;
};

Scope scopeOf(const TForm1& form) {
  return {form.PanelLeft + form.PanelLayout[1], form.PanelTop + form.PanelLayout[2], form.RadarDivisor};
}

// Scope offset of a map point from ship 1, truncated like the map's own division.
Point offsetOf(const Scope& scope, const Tlod& ship1, double x, double y) {
  return {int(std::trunc((x - ship1.x) / scope.divisor)), int(std::trunc((y - ship1.y) / scope.divisor))};
}

bool onScope(Point d) { return std::hypot(d.x, d.y) < kScopeRange; }

void circle(Canvas& canvas, const Scope& scope, Point d, int r, TColor colour) {
  canvas.pen = {colour, 1};
  canvas.brush.style = BrushStyle::Clear;
  canvas.ellipse(scope.x + d.x - r, scope.y + d.y - r, scope.x + d.x + r, scope.y + d.y + r);
  canvas.brush.style = BrushStyle::Solid;
}

void dot(Canvas& canvas, const Scope& scope, Point d, TColor colour) {
  canvas.brush = {colour, BrushStyle::Solid};
  canvas.fillRect({scope.x + d.x, scope.y + d.y, scope.x + d.x + 2, scope.y + d.y + 2});
}

// 1: a target hiding under its cloak still answers the sensors' ping.
void pingCloakedTarget(TForm1& form, Canvas& canvas, const Scope& scope) {
  Tlod& ship1 = form.Ships[1];
  const Tlod* target = livingTarget(form);
  const bool pinging = target && target->cloakDetectTimer > 1 && target->sensorVisible == 0 && target->side == 2 &&
                       ship1.sensorState == kIntact && ship1.hull > 0;
  if (!pinging) return;
  circle(canvas, scope, {0, 0}, ship1.scopePing, kBlue);
  ship1.scopePing = ship1.scopePing >= kPingLast ? 0 : byte(ship1.scopePing + 1);
}

// 4: allies blue, enemies red unless hidden; the target framed.
void drawShipDots(const TForm1& form, Canvas& canvas, const Scope& scope) {
  const Tlod& ship1 = form.Ships[1];
  for (int n = 2; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull <= 0) continue;
    const Point d = offsetOf(scope, ship1, ship.x, ship.y);
    const bool seen = ship.side == 1 || ship.opacity > kVisibleOpacity || ship.sensorVisible == 1;
    if (!onScope(d) || !seen) continue;
    const TColor colour = ship.side == 1 ? kBlue : kRed;
    dot(canvas, scope, d, colour);
    if (n == ship1.target) {
      canvas.pen = {colour, 1};
      canvas.brush.style = BrushStyle::Clear;
      canvas.rectangle(scope.x + d.x - 2, scope.y + d.y - 2, scope.x + d.x + 3, scope.y + d.y + 3);
      canvas.brush.style = BrushStyle::Solid;
    }
  }
}

// 5: nebulae as coloured rings, planets, moons and suns as small grey ones.
void drawMapObjectDots(const TForm1& form, Canvas& canvas, const Scope& scope) {
  if (form.EffectsLevel == 0) return;
  for (int k = 1; k <= assets::kMapObjectKinds; ++k) {
    if (!form.MapObjectPresent[k]) continue;
    const Point d = offsetOf(scope, form.Ships[1], form.MapObjectX[k], form.MapObjectY[k]);
    if (!onScope(d)) continue;
    const bool nebula = k <= kNebulaKinds;
    circle(canvas, scope, d, nebula ? 4 : 2, nebula ? kNebulaColours[k - 1] : kGrey);
  }
}

}  // namespace

void drawSensorDamage(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  if (form.HudMode == 3 || ship1.hull <= 0 || ship1.sensorState <= kDamaged) return;
  Canvas& canvas = form.Draw.canvas();
  setFont(canvas, "haettenschweiler", 20);
  writeOver(canvas, form.PanelLeft + 43, form.PanelTop + 70, "SENSORS", kRed);
  const bool destroyed = ship1.sensorState > kInoperative;
  writeOver(canvas, form.PanelLeft + (destroyed ? 34 : 40), form.PanelTop + 100, destroyed ? "DESTROYED" : "DAMAGED",
            kRed);
}

void drawSensorScope(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  if (form.HudMode == 3 || ship1.sensorState >= kInoperative) return;
  Canvas& canvas = form.Draw.canvas();
  const Scope scope = scopeOf(form);
  pingCloakedTarget(form, canvas, scope);
  if (!form.Draw.drawingEnabled()) return;  // the ping keeps growing unseen; the rest only draws
  if (ship1.hull == 0) {
    canvas.pen = {kGrey, 1};
    canvas.brush = {kBlack, BrushStyle::Solid};
    canvas.ellipse(scope.x - kScopeRange, scope.y - kScopeRange, scope.x + kScopeRange, scope.y + kScopeRange);
  }
  dot(canvas, scope, {0, 0}, kWhite);
  drawShipDots(form, canvas, scope);
  drawMapObjectDots(form, canvas, scope);
}

}  // namespace vx::hud
