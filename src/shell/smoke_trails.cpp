#include "shell/smoke_trails.h"

#include "state/rounding.h"
#include "state/trig256.h"

namespace vx {

namespace {

constexpr int kSmokeRunning = 200;  // damageEffectFrame below this: the engine point smokes
constexpr int kTrailLength = 16;

// Effects-level-2 series (pre-scaled, unblended) and level-3 puffs (rotated,
// half transparent), by the engine point's smoke kind 1 blue, 2 grey, 3 green.
int seriesFor(int kind) { return kind == 1 ? 31 : kind == 3 ? 40 : 22; }
int puffFor(int kind) { return kind == 1 ? 12 : kind == 3 ? 13 : 8; }

// Bigger ships leave bigger puffs: the band of the series by hit radius, and
// half of each band's puff size.
int bandFor(int radius) {
  if (radius > 49) return 0;
  if (radius < 10) return -1;  // too small to smoke at this level
  return 1 + (49 - radius) / 5;
}
constexpr int kHalfPuff[] = {16, 13, 11, 8, 7, 5, 4, 3, 2};

void advanceTrail(Tlod& ship, int e, const Tlod& ship1) {
  for (int j = kTrailLength; j >= 2; --j) {
    ship.trailX[e][j] = roundToInt(ship.trailX[e][j - 1] - Cos256(ship.heading) / 4 * ship.speed -
                                   Cos256(ship1.heading) * ship1.speed);
    ship.trailY[e][j] = roundToInt(ship.trailY[e][j - 1] - Sin256(ship.heading) / 4 * ship.speed -
                                   Sin256(ship1.heading) * ship1.speed);
  }
  const int angle = ship.enginePointAngle[e] + ship.heading;
  ship.trailX[e][1] = roundToInt(roundToInt(Cos256(angle) * ship.enginePointRadius[e] + ship.x) -
                                 Cos256(ship.heading) * ship.speed);
  ship.trailY[e][1] = roundToInt(roundToInt(Sin256(angle) * ship.enginePointRadius[e] + ship.y) -
                                 Sin256(ship.heading) * ship.speed);
}

void drawSeries(TForm1& form, const Tlod& ship, int e) {
  const int band = bandFor(ship.radius);
  if (band < 0) return;
  const PictureItem& series = form.ImageListParticles[seriesFor(ship.enginePointKind[e]) + band];
  const int offset = kHalfPuff[band];
  const int jitter = 5 - form.ZoomLevel;  // none at zoom 4
  for (int j = 1; j <= kTrailLength; ++j)
    series.draw(form.Draw.surface(), ship.trailX[e][j] - form.random(jitter) - offset,
                ship.trailY[e][j] - form.random(jitter) - offset, j);
}

void drawPuffs(TForm1& form, const Tlod& ship, int e) {
  const PictureItem& puff = form.ImageListParticles[puffFor(ship.enginePointKind[e])];
  const double fullSize = 32.0 / form.ZoomLevel;
  const int size = roundToInt(ship.radius < 40 ? fullSize * ship.radius / 40 : fullSize);
  for (int j = 1; j <= kTrailLength; ++j)
    puff.drawRotateAlpha(form.Draw.surface(), ship.trailX[e][j], ship.trailY[e][j], size, size, j,
                         form.random(255), 150);
}

}  // namespace

void drawSmokeTrails(TForm1& form) {
  const Tlod& ship1 = form.Ships[1];
  for (int n = 1; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    if (ship.hull <= 0) continue;
    for (int e = 1; e <= 3; ++e) {
      if (ship.damageEffectFrame[e] >= kSmokeRunning) continue;
      ++ship.damageEffectFrame[e];
      advanceTrail(ship, e, ship1);
      if (form.EffectsLevel == 2) drawSeries(form, ship, e);
      if (form.EffectsLevel == 3) drawPuffs(form, ship, e);
    }
  }
}

}  // namespace vx
