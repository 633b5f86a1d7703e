/*
 * Each visitFields overload walks one record type by calling the visitor v once per member, with
 * the member's name as a string and a non-const reference to it. Nested records and arrays, such
 * as a group's slots or a ship's torpedoGroups, go over whole as one value, so how they unfold is
 * up to the visitor. The visitor must accept every member type used here: bytes, 32-bit integers,
 * doubles, std::string and Array1 of any of these or of records. A key is only a string and is not
 * tied to the C++ member, so a member added to a struct appears in the dump only once a call for
 * it is added here.
 */
#pragma once
// Field tables of the game state, by the names the game's design uses. They
// drive the state dump (--state-json) that tests and tools read.
#include "state/form.h"

namespace vx {

// Twelve calls, one per member of TorpedoSlot; reloadTime goes over as one two-entry array indexed
// by warhead kind, not as two keys.
template <class V>
void visitFields(TorpedoSlot& s, V&& v) {
  v("ready", s.ready); v("inFlight", s.inFlight); v("slotTarget", s.slotTarget);
  v("slotKind", s.slotKind); v("slotX", s.slotX); v("slotY", s.slotY);
  v("slotHeading", s.slotHeading); v("reloadable", s.reloadable);
  v("launchedAtWarp", s.launchedAtWarp); v("reloadCounter", s.reloadCounter);
  v("flightCounter", s.flightCounter); v("reloadTime", s.reloadTime);
}

// This includes reserved, which the ship definition fills and nothing else reads; the per-launcher
// arrays of twelve entries each go over as single values.
template <class V>
void visitFields(TorpedoGroup& g, V&& v) {
  v("present", g.present); v("damage", g.damage); v("launcherCount", g.launcherCount);
  v("nextLauncher", g.nextLauncher); v("spin", g.spin); v("speed", g.speed);
  v("reserved", g.reserved); v("launcherState", g.launcherState);
  v("launcherRepairCounter", g.launcherRepairCounter); v("launcherAngle", g.launcherAngle);
  // slots is the twelve-by-five nested array of TorpedoSlot passed as one value; a visitor that
  // recurses into it reaches the TorpedoSlot overload above for each slot.
  v("launcherRadius", g.launcherRadius); v("slotCount", g.slotCount); v("slots", g.slots);
}

// A pulse slot has no target, kind, reloadable flag or counters, so seven keys cover it, and its
// slotHeading is a byte rather than a double.
template <class V>
void visitFields(PulseSlot& s, V&& v) {
  v("ready", s.ready); v("inFlight", s.inFlight); v("slotX", s.slotX); v("slotY", s.slotY);
  v("slotHeading", s.slotHeading); v("reloadProgress", s.reloadProgress);
  v("reloadTime", s.reloadTime);
}

// The same layout as the torpedo group, with cannons in place of launchers; boltImage indexes the
// particle image list that map rescaling uses to size the bolts.
template <class V>
void visitFields(PulseGroup& g, V&& v) {
  v("present", g.present); v("boltImage", g.boltImage); v("boltDamage", g.boltDamage);
  v("cannonCount", g.cannonCount); v("boltSpeed", g.boltSpeed); v("cannonState", g.cannonState);
  v("cannonRepairCounter", g.cannonRepairCounter); v("cannonAngle", g.cannonAngle);
  v("cannonRadius", g.cannonRadius); v("shotCount", g.shotCount); v("slots", g.slots);
}

// Grouped under the same four headings as the Tlod declaration, so the two can be compared side by
// side when a member is added or renamed.
template <class V>
void visitFields(Tlod& s, V&& v) {
  // Identity and motion
  v("shipName", s.shipName); v("className", s.className); v("imageIndex", s.imageIndex);
  // heading and desiredHeading are 256-step angles; desiredHeading is the direction the view and
  // drift code actually move a ship along.
  v("heading", s.heading); v("opacity", s.opacity); v("turnRate", s.turnRate);
  v("desiredHeading", s.desiredHeading); v("imageWidth", s.imageWidth);
  v("imageHeight", s.imageHeight); v("x", s.x); v("y", s.y); v("speed", s.speed);
  v("maxSpeed", s.maxSpeed); v("acceleration", s.acceleration); v("minSpeed", s.minSpeed);
  // maxSpeedCopy sits beside maxSpeed, and a map scale change multiplies both by the same factor,
  // so in a dump they scale together.
  v("maxSpeedCopy", s.maxSpeedCopy); v("engineRepairCounter", s.engineRepairCounter);
  v("engineState", s.engineState); v("radius", s.radius); v("shieldPct", s.shieldPct);
  v("armourPct", s.armourPct); v("hullPct", s.hullPct);
  // Targeting and orders
  v("arcHasTarget", s.arcHasTarget); v("arcOffsetA", s.arcOffsetA);
  v("arcOffsetB", s.arcOffsetB); v("bearingToTarget", s.bearingToTarget);
  v("target", s.target); v("targetSubsystem", s.targetSubsystem);
  // targetSubsystemName is the one string in this group; the fire and tractor orders beside it are
  // byte flags.
  v("targetSubsystemName", s.targetSubsystemName); v("fireSingle", s.fireSingle);
  v("fireSalvo", s.fireSalvo); v("firePulse", s.firePulse); v("fireBeams", s.fireBeams);
  v("tractorOrder", s.tractorOrder); v("axisFire", s.axisFire);
  // Weapons
  v("hasTorpedoes", s.hasTorpedoes); v("torpedoKind", s.torpedoKind);
  v("torpedoImage", s.torpedoImage); v("torpedoStock", s.torpedoStock);
  v("torpedoFlightTime", s.torpedoFlightTime); v("torpedoWidth", s.torpedoWidth);
  v("torpedoHeight", s.torpedoHeight); v("torpedoGroups", s.torpedoGroups);
  v("pulseManual", s.pulseManual); v("hasPulse", s.hasPulse); v("pulseAuto", s.pulseAuto);
  v("pulseGroups", s.pulseGroups); v("pulseWidth", s.pulseWidth);
  v("pulseHeight", s.pulseHeight); v("hasBeams", s.hasBeams);
  // The per-emitter beam arrays always have kBeamEmitters entries, whatever beamCount says, so a
  // dump also lists the emitters past beamCount.
  v("beamRepairCounter", s.beamRepairCounter); v("beamState", s.beamState);
  v("beamCharge", s.beamCharge); v("beamCount", s.beamCount);
  v("beamMaxCharge", s.beamMaxCharge); v("beamArc", s.beamArc); v("beamAngle", s.beamAngle);
  v("beamRadius", s.beamRadius); v("beamShown", s.beamShown); v("beamFiring", s.beamFiring);
  v("beamImpactEmitter", s.beamImpactEmitter); v("beamPassPending", s.beamPassPending);
  v("beamBeforeSprite", s.beamBeforeSprite); v("bioBeamFiring", s.bioBeamFiring);
  v("tractorLineX", s.tractorLineX); v("tractorLineY", s.tractorLineY);
  // Defences, energy and power
  v("shield", s.shield); v("shieldHeld", s.shieldHeld);
  v("shieldRepairCounter", s.shieldRepairCounter);
  v("shieldEmitterState", s.shieldEmitterState); v("armour", s.armour); v("hull", s.hull);
  v("tractorActive", s.tractorActive); v("tractorHeld", s.tractorHeld);
  v("tractorState", s.tractorState); v("energy", s.energy); v("energyMax", s.energyMax);
  v("energyPercent", s.energyPercent); v("energyRepairCounter", s.energyRepairCounter);
  v("energySource", s.energySource); v("coreBreach", s.coreBreach);
  v("breachCountdown", s.breachCountdown); v("powerShields", s.powerShields);
  v("powerWeapons", s.powerWeapons); v("powerEngines", s.powerEngines);
  v("powerFree", s.powerFree); v("shieldRegenInterval", s.shieldRegenInterval);
  v("pulseRecharge", s.pulseRecharge); v("energyRegenInterval", s.energyRegenInterval);
  v("shieldRegenCounter", s.shieldRegenCounter); v("energyRegenCounter", s.energyRegenCounter);
  v("hullRepairInterval", s.hullRepairInterval); v("hullRepairCounter", s.hullRepairCounter);
  v("explosionPending", s.explosionPending); v("lossUncounted", s.lossUncounted);
  v("explosionFrame", s.explosionFrame); v("factionCode", s.factionCode);
  v("cloakRepairCounter", s.cloakRepairCounter); v("cloakState", s.cloakState);
  // side is 1 for the player's fleet and 2 for the enemy; cloakOdds starts at 20 and bounds the
  // draw of cloakRoll, and the captain may cloak only while cloakRoll is 1.
  v("cloaked", s.cloaked); v("hasCloak", s.hasCloak); v("side", s.side);
  v("aiOrder", s.aiOrder); v("aiOrderTimer", s.aiOrderTimer); v("fireCycle", s.fireCycle);
  v("cloakOdds", s.cloakOdds); v("cloakRoll", s.cloakRoll); v("cloakTimer", s.cloakTimer);
  v("assistCalled", s.assistCalled); v("distressCalled", s.distressCalled);
  v("callAlertTimer", s.callAlertTimer);
  // Presentation, sensors, warp and bookkeeping
  v("trailX", s.trailX); v("trailY", s.trailY); v("damageEffectFrame", s.damageEffectFrame);
  v("hitKind", s.hitKind); v("hitX", s.hitX); v("hitY", s.hitY); v("hitAngle", s.hitAngle);
  v("hitDistance", s.hitDistance); v("hitEffectFrame", s.hitEffectFrame);
  v("enginePointRadius", s.enginePointRadius); v("enginePointAngle", s.enginePointAngle);
  v("enginePointKind", s.enginePointKind); v("distanceTo", s.distanceTo);
  v("sensorStrength", s.sensorStrength); v("sensorStrengthBase", s.sensorStrengthBase);
  v("sensorRepairCounter", s.sensorRepairCounter); v("sensorState", s.sensorState);
  v("cloakDetectTimer", s.cloakDetectTimer); v("sensorVisible", s.sensorVisible);
  v("strength", s.strength); v("warpEngage", s.warpEngage);
  v("warpEngageTimer", s.warpEngageTimer); v("pursuit", s.pursuit);
  v("pursuitTimer", s.pursuitTimer); v("leavingWarp", s.leavingWarp);
  v("dropOutTimer", s.dropOutTimer); v("warpCourse", s.warpCourse); v("warping", s.warping);
  v("alone", s.alone); v("fleeing", s.fleeing); v("escapeRoll", s.escapeRoll);
  v("departed", s.departed); v("mapPointX", s.mapPointX); v("mapPointY", s.mapPointY);
  // The statistics are kept in ship 1 only, so only ship 1's dump carries the battle's counts.
  v("attacksOnPlayer", s.attacksOnPlayer); v("hitsOnPlayer", s.hitsOnPlayer);
  v("torpedoesFiredByPlayer", s.torpedoesFiredByPlayer);
  v("torpedoHitsByPlayer", s.torpedoHitsByPlayer);
  v("pulseShotsByPlayer", s.pulseShotsByPlayer); v("pulseHitsByPlayer", s.pulseHitsByPlayer);
  v("shieldsAtStart", s.shieldsAtStart); v("shieldsAtEnd", s.shieldsAtEnd);
  v("missionCompleted", s.missionCompleted); v("missionFailed", s.missionFailed);
  v("missionNotCompleted", s.missionNotCompleted); v("enemiesDestroyed", s.enemiesDestroyed);
  v("alliesLost", s.alliesLost); v("cloakFailReported", s.cloakFailReported);
  v("cloakLostReported", s.cloakLostReported);
}

// Each KeyDelays member is dumped under its own name; the form-level HudKeyDelay, SingleKeyDelay,
// SalvoKeyDelay and PulseKeyDelay live on TForm1 and appear in its table instead.
template <class V>
void visitFields(KeyDelays& d, V&& v) {
  v("fleetList", d.fleetList); v("warp", d.warp); v("pursuit", d.pursuit); v("subsystem", d.subsystem);
  v("nextTarget", d.nextTarget); v("nearestEnemy", d.nearestEnemy); v("beams", d.beams);
  v("tractor", d.tractor); v("warheads", d.warheads); v("torpedoMode", d.torpedoMode);
  v("pulseMode", d.pulseMode); v("shieldBoost", d.shieldBoost); v("weaponsUp", d.weaponsUp);
  v("weaponsDown", d.weaponsDown); v("shieldsUp", d.shieldsUp); v("shieldsDown", d.shieldsDown);
  v("enginesUp", d.enginesUp); v("enginesDown", d.enginesDown); v("pause", d.pause);
}

// Six keys, one per steering flash: the two turns, the two speed changes and the two hard turns.
template <class V>
void visitFields(HelmFlashes& f, V&& v) {
  v("turnLeft", f.turnLeft); v("turnRight", f.turnRight); v("speedUp", f.speedUp);
  v("slowDown", f.slowDown); v("hardTurnLeft", f.hardTurnLeft); v("hardTurnRight", f.hardTurnRight);
}

// The latches come in pairs, theirs and ours, for armour at half and three hull stages, plus
// exhaustedReported and targetDestroyed, so a dump shows which of them are set.
template <class V>
void visitFields(ReportLatches& l, V&& v) {
  v("exhaustedReported", l.exhaustedReported); v("theirArmourHalf", l.theirArmourHalf);
  v("theirHullDamaged", l.theirHullDamaged); v("theirHullSevere", l.theirHullSevere);
  v("theirHullBreached", l.theirHullBreached); v("targetDestroyed", l.targetDestroyed);
  v("ourArmourHalf", l.ourArmourHalf); v("ourHullDamaged", l.ourHullDamaged);
  v("ourHullSevere", l.ourHullSevere); v("ourHullBreached", l.ourHullBreached);
}

// Form and program-level fields (the ships are dumped separately).
template <class V>
void visitFields(TForm1& f, V&& v) {
  // Screen size comes first, then CentreX, CentreY, PanelLeft and PanelTop, which fullscreen
  // derives from that size and the panel picture.
  v("ScreenWidth", f.ScreenWidth); v("ScreenHeight", f.ScreenHeight);
  v("CentreX", f.CentreX); v("CentreY", f.CentreY); v("PanelLeft", f.PanelLeft);
  v("PanelTop", f.PanelTop); v("StarCount", f.StarCount); v("MapScale", f.MapScale);
  v("ViewShiftX", f.ViewShiftX); v("ViewShiftY", f.ViewShiftY); v("ShipCount", f.ShipCount);
  v("SideTwoDestroyed", f.SideTwoDestroyed); v("SideOneDestroyed", f.SideOneDestroyed);
  v("EnemyEscaped", f.EnemyEscaped); v("PlayerEscaped", f.PlayerEscaped);
  v("TextLines", f.TextLines); v("TextLineCount", f.TextLineCount); v("TextTop", f.TextTop);
  v("MapObjectX", f.MapObjectX); v("MapObjectY", f.MapObjectY);
  v("MapObjectCount", f.MapObjectCount); v("MapObjectPresent", f.MapObjectPresent);
  v("MapObjectOrder", f.MapObjectOrder); v("MapObjectImageCount", f.MapObjectImageCount);
  v("LoadingShipIndex", f.LoadingShipIndex); v("BattleSeed9", f.BattleSeed9);
  // SoundOn and SoundAttenuation, dumped further down, are derived from SoundLevel by
  // applySoundLevel and match it only once that has run after the level changed.
  v("SoundLevel", f.SoundLevel); v("EffectsLevel", f.EffectsLevel);
  v("SoundDistance", f.SoundDistance); v("Prestige", f.Prestige);
  v("PrestigeCheck", f.PrestigeCheck); v("EnemyRating", f.EnemyRating);
  v("EnemyRatingCheck", f.EnemyRatingCheck); v("StandingPrestige", f.StandingPrestige);
  v("PlayerFleetCost", f.PlayerFleetCost); v("ScenarioRating", f.ScenarioRating);
  v("ScenarioHasStation", f.ScenarioHasStation); v("PrestigeGained", f.PrestigeGained);
  v("PrestigeLost", f.PrestigeLost); v("BattleAward", f.BattleAward);
  v("FrontEndState", f.FrontEndState); v("CreditOrder", f.CreditOrder);
  v("HudMode", f.HudMode); v("HudKeyDelay", f.HudKeyDelay);
  v("SingleKeyDelay", f.SingleKeyDelay); v("SalvoKeyDelay", f.SalvoKeyDelay);
  // Delays, Flashes and Latches are whole sub-records; each goes to the visitor as one value and
  // is covered by an overload above.
  v("PulseKeyDelay", f.PulseKeyDelay); v("Delays", f.Delays); v("Flashes", f.Flashes);
  v("FleetListShown", f.FleetListShown); v("Latches", f.Latches); v("ReportTimers", f.ReportTimers);
  v("AssetsPending", f.AssetsPending); v("SideInStasis", f.SideInStasis);
  v("StasisTimer", f.StasisTimer); v("PanelLayout", f.PanelLayout);
  v("TabWidth", f.TabWidth); v("TabTop", f.TabTop); v("StripTop", f.StripTop);
  v("PreviewWidth", f.PreviewWidth); v("PreviewHeight", f.PreviewHeight);
  v("StripArrowWidth", f.StripArrowWidth);
  // Only entries 1 to StarCount of the star arrays are filled by generujhvezdy and moved by the
  // view code.
  v("StarNearX", f.StarNearX); v("StarNearY", f.StarNearY); v("StarFarX", f.StarFarX);
  v("StarFarY", f.StarFarY); v("StarShade", f.StarShade); v("ReportLines", f.ReportLines);
  v("LeftClick", f.LeftClick); v("RightClick", f.RightClick); v("MouseX", f.MouseX);
  v("MouseY", f.MouseY); v("WheelDelta", f.WheelDelta); v("ZoomLevel", f.ZoomLevel);
  v("RadarDivisor", f.RadarDivisor); v("BeamKindFiring", f.BeamKindFiring);
  v("SoundOn", f.SoundOn); v("SoundAttenuation", f.SoundAttenuation); v("Paused", f.Paused);
  v("QuoteShowing", f.QuoteShowing); v("QuoteIndex", f.QuoteIndex);
  v("ScenarioName", f.ScenarioName); v("FleetTotal", f.FleetTotal);
  v("SideCount", f.SideCount); v("SideOneClass", f.SideOneClass);
  v("SideTwoClass", f.SideTwoClass); v("SideOneTarget", f.SideOneTarget);
  v("AutotargetStart", f.AutotargetStart);
  v("SideStrength", f.SideStrength); v("StatTotals", f.StatTotals);
  // Text boxes are dumped by their text only, and timers by their enabled flag only, under dotted
  // keys such as Timer.enabled.
  v("UserEdit", f.UserEdit.text); v("PasswordEdit", f.PasswordEdit.text);
  v("Edit1", f.Edit1.text); v("Timer.enabled", f.Timer.enabled);
  v("menutimer.enabled", f.menutimer.enabled);
}

}  // namespace vx
