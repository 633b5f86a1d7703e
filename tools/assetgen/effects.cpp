// Writes every effect picture of the effect table, in table order.
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "assetgen/effects_painters.h"
#include "assetgen/generators.h"

namespace vx::assetgen {

namespace effects {

// The strip is kEffectFrames cells wide. Each frame is painted into a fresh cell and then added at
// x = frame * patternWidth. With a patternWidth of 32, frame 3 lands at x 96.
art::LightField paintStrip(const assets::ParticleFile& file, const PaintFrame& paintFrame) {
  art::LightField strip(file.patternWidth * assets::kEffectFrames, file.patternHeight);
  for (int frame = 0; frame < assets::kEffectFrames; ++frame) {
    art::LightField cell(file.patternWidth, file.patternHeight);
    paintFrame(cell, frame);
    strip.addField(cell, frame * file.patternWidth, 0);
  }
  return strip;
}

}  // namespace effects

namespace {

// Matches the exact name. For a numbered effect it also matches that name plus exactly one
// trailing digit: "smoke\smoke" covers "smoke\smoke3" but not "smoke\smoke12".
bool covers(const effects::NamedEffect& effect, std::string_view name) {
  if (name == effect.name) return true;
  return effect.numbered && name.size() == effect.name.size() + 1 && name.starts_with(effect.name) &&
         std::isdigit(static_cast<unsigned char>(name.back()));
}

// Families are searched in the order listed and the first covering effect wins. A table entry with
// no painter throws, which stops generation.
effects::PaintEffect painterFor(std::string_view name) {
  const std::array families = {effects::projectileEffects(), effects::explosionEffects(),
                               effects::shieldEffects(), effects::smokeEffects()};
  for (const auto& family : families)
    for (const auto& effect : family)
      if (covers(effect, name)) return effect.paint;
  throw std::logic_error("no painter for effect " + std::string(name));
}

// "smoke\smoke1" is stored as game/effects/smoke/smoke1.bmp.
std::string effectPath(std::string_view name) {
  std::string path = "game/effects/";
  for (char c : name) path += c == '\\' ? '/' : c;
  return path + ".bmp";
}

}  // namespace

void generateEffects(AssetOutput& out) {
  for (const assets::ParticleFile& file : assets::kParticleFiles) {
    // The painter's light field becomes an image and is written as a BMP over the default black
    // background.
    art::ArtImage image = painterFor(file.name)(file).toImage();
    out.bmp(effectPath(file.name), image);
  }
}

}  // namespace vx::assetgen
