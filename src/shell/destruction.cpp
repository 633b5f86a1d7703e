/*
 * Finishes the ships whose hull is gone. On each call destroyedShips visits ships 1..ShipCount. A
 * ship with explosionPending set plays one explosion frame. A ship with lossUncounted set has its
 * loss added once to ship 1's tallies, with an explosion sound when sound is on.
 */
#include "shell/destruction.h"

#include "shell/hit_effects.h"
#include "state/rounding.h"
#include "weapons/weapon_sounds.h"

namespace vx {

namespace {

constexpr int kExplosion = 7, kExplosionGreen = 17;
constexpr int kLastExplosionFrame = 16;

// Each call draws one frame and advances explosionFrame, and explosionPending clears after frame
// 16 is drawn. Starting from frame 0, seventeen calls play the whole animation.
void explode(TForm1& form, Tlod& ship) {
  ship.hull = 0;
  ship.sensorState = kIntact;
  ship.damageEffectFrame.fill(250);
  ship.tractorActive = 0;
  post(form.ReportLines, ship.shipName + " destroyed");
  // A moving wreck slows by 0.5 on every frame it explodes.
  if (ship.speed > 0) ship.speed -= 0.5;
  const int size = 3 * ship.radius;
  form.ImageListParticles[burnsGreen(ship) ? kExplosionGreen : kExplosion].drawRotate(
      form.Draw.surface(), roundToInt(ship.x), roundToInt(ship.y), size, size, ship.explosionFrame, ship.heading);
  if (++ship.explosionFrame > kLastExplosionFrame) ship.explosionPending = 0;
}

// Ship 1 keeps the tallies: a lost side-1 ship counts as an ally lost, and a lost side-2 ship as
// an enemy destroyed. Clearing lossUncounted stops later calls from counting the ship again.
void countLoss(TForm1& form, Tlod& ship) {
  Tlod& ship1 = form.Ships[1];
  if (ship.side == 1) ++ship1.alliesLost;
  if (ship.side == 2) ++ship1.enemiesDestroyed;
  if (form.SoundOn) {
    form.SoundDistance = distanceVolume(form, ship.x, ship.y, 3);  // explosions carry far
    form.DXWaveList1.play("exploze", -form.SoundAttenuation - form.SoundDistance);
  }
  ship.lossUncounted = 0;
}

}  // namespace

void destroyedShips(TForm1& form) {
  for (int n = 1; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    if (ship.hull > 0) continue;
    if (ship.explosionPending) explode(form, ship);
    if (ship.lossUncounted) countLoss(form, ship);
  }
}

}  // namespace vx
