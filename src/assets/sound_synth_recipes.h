#pragma once
// The recipes of the game's built-in sounds, one function per sound.
#include "platform/sound_list.h"

namespace vx::synth {

// Weapons
Wave photonTorpedo();
Wave concordBeam();
Wave velmariBeam();
Wave khareshBeam();
Wave synthexBeam();
Wave torvaneBeam();
Wave primacyBeam();
Wave pulseBolt();

// Impacts
Wave shieldHit();
Wave armourHit();
Wave hullHit();
Wave shipExplosion();

// Ship systems
Wave tractorHum();
Wave risingShimmer();   // a ship coming out of its cloak
Wave fallingShimmer();  // a ship vanishing into its cloak
Wave warpArrival();
Wave warpDeparture();
Wave sensorPing();

// Menus
Wave keyBeep();
Wave refusedBuzz();
Wave acceptChime();
Wave backChime();

}  // namespace vx::synth
