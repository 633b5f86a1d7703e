/*
 * Keeps one table of built-in sounds, each with a play name, a looping flag, a playing cap and a
 * synthesiser, and walks it in table order in three ways. synthesiseBuiltInSounds runs every
 * synthesiser afresh into a list of its own. makeBuiltInSounds fills the shared wave cache up
 * front. addBuiltInSounds registers each name with a source that synthesises through that same
 * cache on first request.
 */
#include "assets/sound_bank.h"

#include <string>

#include "assets/sound_synth_recipes.h"

namespace vx {

namespace {

struct Recipe {
  std::string_view name;
  bool looped;
  int maxPlayingCount;  // caps keep long, loud sounds from piling up
  Wave (*synthesise)();
};

constexpr Recipe kRecipes[] = {
    {"Photonsnd", false, 0, synth::photonTorpedo},
    {"Phaser", false, 3, synth::concordBeam},
    {"Rdisruptor", false, 0, synth::velmariBeam},
    {"Kdisruptor", false, 0, synth::khareshBeam},
    {"Cbeam", false, 0, synth::synthexBeam},
    {"Bbeam", false, 0, synth::torvaneBeam},
    {"Dbeam", false, 0, synth::primacyBeam},
    {"Pulse", false, 0, synth::pulseBolt},
    {"HitShield", false, 0, synth::shieldHit},
    {"HitArmour", false, 0, synth::armourHit},
    {"HitHull", false, 0, synth::hullHit},
    {"tractor", true, 0, synth::tractorHum},
    {"Exploze", false, 0, synth::shipExplosion},
    {"Beep", false, 0, synth::keyBeep},
    {"Notavailable", false, 0, synth::refusedBuzz},
    {"Confirm", false, 0, synth::acceptChime},
    {"Back", false, 0, synth::backChime},
    {"CloakEngaged", false, 0, synth::risingShimmer},  // heard as a ship decloaks
    {"CloakDisengaged", false, 0, synth::fallingShimmer},  // heard as a ship cloaks
    {"WarpIn", false, 2, synth::warpArrival},
    {"WarpOut", false, 1, synth::warpDeparture},
    {"SensorSweep", false, 1, synth::sensorPing},
};

}  // namespace

// No cache is involved, so each call synthesises every sound again.
std::vector<BuiltInSound> synthesiseBuiltInSounds() {
  std::vector<BuiltInSound> sounds;
  sounds.reserve(std::size(kRecipes));
  for (const Recipe& recipe : kRecipes) {
    sounds.push_back({recipe.name, recipe.looped, recipe.maxPlayingCount, recipe.synthesise()});
  }
  return sounds;
}

void makeBuiltInSounds(OnceCache<Wave>& waves) {
  // Keyed by the sound's name, the same key the sources built below ask for.
  for (const Recipe& recipe : kRecipes) waves.get(std::string(recipe.name), recipe.synthesise);
}

void addBuiltInSounds(SoundList& list, OnceCache<Wave>& waves) {
  for (const Recipe& recipe : kRecipes) {
    std::string name(recipe.name);
    // The name and function pointer are captured by value but the cache by reference, so `waves`
    // must outlive every use of this source; the name is copied here before being moved into the
    // list.
    WaveSource source = [&waves, name, synthesise = recipe.synthesise]() -> const Wave& {
      return waves.get(name, synthesise);
    };
    list.add(std::move(name), std::move(source), recipe.looped, recipe.maxPlayingCount);
  }
}

}  // namespace vx
