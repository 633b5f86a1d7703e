#pragma once
// The ship record. Every ship of a battle is one Tlod; all ship behaviour
// lives in per-tick routines that read and write these fields directly.
#include <cstdint>
#include <string>

#include "state/indexed_array.h"

namespace vx {

using byte = std::uint8_t;

// Damage states of every part except the energy source.
enum PartState : byte { kIntact = 1, kDamaged = 2, kInoperative = 3, kDestroyed = 4 };

constexpr int kMaxShips = 10;
constexpr int kLaunchersPerGroup = 12;
constexpr int kCannonsPerGroup = 12;
constexpr int kSlotsPerMount = 5;
constexpr int kBeamEmitters = 20;

struct TorpedoSlot {
  byte ready = 0;           // loaded
  byte inFlight = 0;        // its torpedo is flying
  byte slotTarget = 0;      // ship number the torpedo flies at, fixed at launch
  byte slotKind = 0;        // warhead kind in flight, fixed at launch
  double slotX = 0, slotY = 0;
  double slotHeading = 0;   // always a whole number 0..255
  byte reloadable = 0;      // a warhead from the magazine is allotted to it
  byte launchedAtWarp = 0;
  std::int32_t reloadCounter = 0;
  std::int32_t flightCounter = 0;
  Array1<double, 2> reloadTime{};  // reload ticks by warhead kind
};

// One of the four launcher groups; group g points along heading + (g - 1) * 64.
struct TorpedoGroup {
  byte present = 0;
  Array1<std::int32_t, 2> damage{};  // by warhead kind
  byte launcherCount = 0;
  byte nextLauncher = 0;
  byte spin = 0;                     // drawing angle of its torpedoes
  double speed = 0;
  double reserved = 0;               // read from the definition, used by nothing
  Array1<byte, kLaunchersPerGroup> launcherState{};
  Array1<std::int32_t, kLaunchersPerGroup> launcherRepairCounter{};
  Array1<byte, kLaunchersPerGroup> launcherAngle{};
  Array1<double, kLaunchersPerGroup> launcherRadius{};
  Array1<byte, kLaunchersPerGroup> slotCount{};
  Array1<Array1<TorpedoSlot, kSlotsPerMount>, kLaunchersPerGroup> slots{};
};

struct PulseSlot {
  byte ready = 0;
  byte inFlight = 0;
  double slotX = 0, slotY = 0;
  byte slotHeading = 0;
  double reloadProgress = 0;
  double reloadTime = 0;
};

// One of the four pulse cannon groups, laid out like the torpedo groups.
struct PulseGroup {
  byte present = 0;
  byte boltImage = 0;
  byte boltDamage = 0;
  byte cannonCount = 0;
  double boltSpeed = 0;
  Array1<byte, kCannonsPerGroup> cannonState{};
  Array1<std::int32_t, kCannonsPerGroup> cannonRepairCounter{};
  Array1<byte, kCannonsPerGroup> cannonAngle{};
  Array1<double, kCannonsPerGroup> cannonRadius{};
  Array1<byte, kCannonsPerGroup> shotCount{};
  Array1<Array1<PulseSlot, kSlotsPerMount>, kCannonsPerGroup> slots{};
};

class Tlod {
 public:
  Tlod() = default;
  // Sets heading and desiredHeading, opacity and position; all else is zero.
  Tlod(byte heading, byte opacity, double x, double y);

  // --- Identity and motion
  std::string shipName;
  std::string className;
  byte imageIndex = 0;
  byte heading = 0;
  byte opacity = 0;
  byte turnRate = 0;
  byte desiredHeading = 0;   // direction of travel
  std::int32_t imageWidth = 0, imageHeight = 0;
  double x = 0, y = 0;
  double speed = 0;
  double maxSpeed = 0;
  double acceleration = 0;
  double minSpeed = 0;
  double maxSpeedCopy = 0;
  std::int32_t engineRepairCounter = 0;  // shared by Engines and Tractor beam
  byte engineState = 0;
  std::int32_t radius = 0;
  Array1<double, 4> shieldPct{};
  double armourPct = 0, hullPct = 0;

  // --- Targeting and orders
  Array1<byte, 4> arcHasTarget{};
  Array1<byte, 4> arcOffsetA{};
  Array1<byte, 4> arcOffsetB{};
  byte bearingToTarget = 0;
  byte target = 0;
  byte targetSubsystem = 0;
  std::string targetSubsystemName;
  byte fireSingle = 0, fireSalvo = 0, firePulse = 0, fireBeams = 0, tractorOrder = 0;
  byte axisFire = 0;

  // --- Weapons
  byte hasTorpedoes = 0;
  byte torpedoKind = 0;  // 1 the faction's special warhead, 2 the standard one
  Array1<std::int32_t, 2> torpedoImage{};
  Array1<std::int32_t, 2> torpedoStock{};
  std::int32_t torpedoFlightTime = 0;
  Array1<std::int32_t, 4> torpedoWidth{};
  Array1<std::int32_t, 4> torpedoHeight{};
  Array1<TorpedoGroup, 4> torpedoGroups{};
  byte pulseManual = 0;
  byte hasPulse = 0;
  byte pulseAuto = 0;
  Array1<PulseGroup, 4> pulseGroups{};
  Array1<std::int32_t, 4> pulseWidth{};
  Array1<std::int32_t, 4> pulseHeight{};
  byte hasBeams = 0;
  Array1<std::int32_t, kBeamEmitters> beamRepairCounter{};
  Array1<byte, kBeamEmitters> beamState{};
  Array1<double, kBeamEmitters> beamCharge{};
  std::int32_t beamCount = 0;
  Array1<std::int32_t, kBeamEmitters> beamMaxCharge{};
  Array1<byte, kBeamEmitters> beamArc{};
  Array1<byte, kBeamEmitters> beamAngle{};
  Array1<std::int32_t, kBeamEmitters> beamRadius{};
  Array1<byte, kBeamEmitters> beamShown{};
  Array1<byte, kBeamEmitters> beamFiring{};
  std::int32_t beamImpactEmitter = 0;
  byte beamPassPending = 0, beamBeforeSprite = 0;
  byte bioBeamFiring = 0;                 // the living ship's discharge is running
  std::int32_t tractorLineX = 0, tractorLineY = 0;  // end of the last tractor line drawn

  // --- Defences, energy and power
  Array1<double, 4> shield{};
  Array1<double, 4> shieldHeld{};
  Array1<std::int32_t, 4> shieldRepairCounter{};
  Array1<byte, 4> shieldEmitterState{};
  double armour = 0;
  double hull = 0;  // the ship is alive while above 0
  byte tractorActive = 0;
  byte tractorHeld = 0;
  byte tractorState = 0;
  std::int32_t energy = 0;
  std::int32_t energyMax = 0;
  double energyPercent = 0;
  std::int32_t energyRepairCounter = 0;
  byte energySource = 0;  // power units available, 10 when intact
  byte coreBreach = 0;
  std::int32_t breachCountdown = 0;
  byte powerShields = 0, powerWeapons = 0, powerEngines = 0, powerFree = 0;
  std::int32_t shieldRegenInterval = 0, pulseRecharge = 0, energyRegenInterval = 0;
  std::int32_t shieldRegenCounter = 0, energyRegenCounter = 0;
  std::int32_t hullRepairInterval = 0, hullRepairCounter = 0;
  byte explosionPending = 0, lossUncounted = 0, explosionFrame = 0;
  byte factionCode = 0;
  std::int32_t cloakRepairCounter = 0;
  byte cloakState = 0;
  byte cloaked = 0;
  byte hasCloak = 0;
  byte side = 0;  // 1 the player's fleet, 2 the enemy
  std::int32_t aiOrder = 0;
  std::int32_t aiOrderTimer = 0;  // ticks until the captain's next free decision
  byte fireCycle = 0;             // 0..29, paces the captain's fire
  byte cloakOdds = 20;            // 2..20: the cloak roll is drawn below it
  byte cloakRoll = 0;             // the captain may cloak only while this is 1
  std::int32_t cloakTimer = 0;    // ticks the captain keeps the cloak up
  byte assistCalled = 0, distressCalled = 0;  // each call for help is made once
  std::int32_t callAlertTimer = 0;            // the status panel's alert after a call

  // --- Presentation, sensors, warp and bookkeeping
  Array1<Array1<std::int32_t, 16>, 3> trailX{};
  Array1<Array1<std::int32_t, 16>, 3> trailY{};
  Array1<byte, 3> damageEffectFrame{};
  byte hitKind = 0;
  std::int32_t hitX = 0, hitY = 0;
  std::int32_t hitAngle = 0;     // degrees around the ship centre
  std::int32_t hitDistance = 0;
  byte hitEffectFrame = 0;
  Array1<byte, 3> enginePointRadius{};
  Array1<byte, 3> enginePointAngle{};
  Array1<byte, 3> enginePointKind{};
  Array1<double, kMaxShips> distanceTo{};
  byte sensorStrength = 0;
  byte sensorStrengthBase = 0;
  std::int32_t sensorRepairCounter = 0;
  byte sensorState = 0;
  std::int32_t cloakDetectTimer = 0;
  byte sensorVisible = 0;
  byte scopePing = 0;  // radius of the scope's ping at a cloaked target, 0..58
  std::int32_t strength = 0;
  byte warpEngage = 0;
  std::int32_t warpEngageTimer = 0;
  byte pursuit = 0;
  std::int32_t pursuitTimer = 0;
  byte leavingWarp = 0;
  std::int32_t dropOutTimer = 0;
  byte warpCourse = 0;
  byte warping = 0;
  byte alone = 0;
  byte fleeing = 0;
  std::int32_t escapeRoll = 0;
  byte departed = 0;
  std::int32_t mapPointX = 0, mapPointY = 0;

  // Statistics, kept in ship 1 only.
  std::int32_t attacksOnPlayer = 0, hitsOnPlayer = 0;
  std::int32_t torpedoesFiredByPlayer = 0, torpedoHitsByPlayer = 0;
  std::int32_t pulseShotsByPlayer = 0, pulseHitsByPlayer = 0;
  std::int32_t shieldsAtStart = 0, shieldsAtEnd = 0;
  std::int32_t missionCompleted = 0, missionFailed = 0, missionNotCompleted = 0;
  std::int32_t enemiesDestroyed = 0, alliesLost = 0;

  byte cloakFailReported = 0, cloakLostReported = 0;
};

}  // namespace vx
