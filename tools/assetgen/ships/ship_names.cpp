/*
 * Fills out a class's ship names to at least kNamesPerClass. shipNames keeps the authored names
 * first, then draws invented names from the faction's Tongue with a generator seeded from the
 * class index. It skips any name that equals the base name or is already listed. Each invented
 * name joins a random start and ending, then may gain a second word, or a numbered designation
 * when the tongue has no second words.
 */
#include "assetgen/ships/ship_names.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "art/noise.h"

namespace vx::assetgen::ships {

namespace {

// How each faction's names sound: a name is a start and an ending, sometimes
// with a second word.
struct Tongue {
  std::vector<std::string_view> starts;
  std::vector<std::string_view> endings;
  std::vector<std::string_view> seconds;  // optional second words
};

const Tongue& tongueOf(int faction) {
  static const std::array<Tongue, 6> kTongues = {{
      // Concord: bright, rounded names of places and virtues.
      {{"Aur", "Cal", "Ser", "Mir", "Tal", "Lor", "Ev", "Ori", "Sel", "Val", "Hal", "Cor"},
       {"anthe", "aine", "oris", "enna", "ion", "ara", "ette", "ova", "ith", "ane", "essa", "ian"},
       {"Dawn", "Accord", "Promise", "Lantern", "Harbour", "Meridian"}},
      // Kharesh: hard stops and growls.
      {{"Kr", "Gr", "Dr", "Zh", "Sk", "Vr", "Tz", "Br", "Kh", "Rag"},
       {"akkoth", "orvash", "ugar", "eshk", "akhar", "ornak", "ulgrim", "azhul", "othrek", "eknar"},
       {"Blood", "Fang", "Wrath", "Anvil", "Oath", "Scar"}},
      // Velmari: soft, flowing, many vowels.
      {{"Vae", "Lis", "Sha", "Ith", "Nae", "Syl", "Mire", "Ael", "Ora", "Thae"},
       {"lara", "renn", "thiel", "sa", "viel", "nara", "lune", "wyn", "seth", "ria"},
       {"Veil", "Whisper", "Tide", "Thorn", "Glass", "Shade"}},
      // Torvane: blunt, heavy, industrial.
      {{"Bork", "Hald", "Grum", "Stav", "Kolt", "Dunn", "Mork", "Tobb", "Rast", "Gaul"},
       {"mar", "stad", "holt", "ridge", "den", "gard", "wick", "moss", "brand", "forge"},
       {"Hammer", "Rivet", "Smelter", "Ingot", "Bellows", "Piston"}},
      // Synthex: designations, not names.
      {{"Node", "Vector", "Lattice", "Array", "Nexus", "Locus", "Matrix", "Facet"},
       {"", "", "", "", "", "", "", ""},
       {}},
      // Primacy: clipped, martial.
      {{"Vex", "Kor", "Dral", "Sav", "Ixt", "Mal", "Tor", "Zen", "Ravh", "Ost"},
       {"ant", "ius", "ora", "ex", "ion", "arch", "ek", "uun", "axis", "orr"},
       {"Primus", "Edict", "Mandate", "Command", "Verdict", "Decree"}},
  }};
  // Factions below 1 take the first tongue and those above 6 the last, so any faction number finds
  // a list.
  return kTongues[std::size_t(std::clamp(faction, 1, 6) - 1)];
}

std::string designation(art::ArtRandom& random) {
  static constexpr std::string_view kLetters[] = {"Alpha", "Sigma", "Theta", "Kappa", "Omicron", "Delta", "Rho", "Zeta"};
  // A number drawn from 2 to 99 and one of the eight letter words, joined by a hyphen.
  return std::to_string(random.integer(2, 99)) + "-" + std::string(kLetters[random.integer(0, 7)]);
}

std::string inventName(const Tongue& tongue, art::ArtRandom& random) {
  const auto pick = [&random](const std::vector<std::string_view>& words) {
    return std::string(words[std::size_t(random.integer(0, int(words.size()) - 1))]);
  };
  std::string name = pick(tongue.starts) + pick(tongue.endings);
  // A tongue with no second words always gets a designation instead.
  if (tongue.seconds.empty()) return name + " " + designation(random);
  // Otherwise a second word is added only when the draw from 0 to 3 comes up 0.
  if (random.integer(0, 3) == 0) name += " " + pick(tongue.seconds);
  return name;
}

}  // namespace

std::vector<std::string> shipNames(const AuthoredShip& authored) {
  // Authored names are kept as given and in order, even past twelve, and duplicates among them
  // stay.
  std::vector<std::string> names = authored.names;
  // Index 3 seeds with 3 * 7919 + 17 = 23774.
  art::ArtRandom random(std::uint64_t(authored.index) * 7919 + 17);
  const Tongue& tongue = tongueOf(authored.faction);
  // The loop ends only once enough distinct names exist, so it relies on the tongue offering
  // enough distinct combinations.
  while (int(names.size()) < kNamesPerClass) {
    std::string name = inventName(tongue, random);
    if (name != authored.baseName && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  return names;
}

}  // namespace vx::assetgen::ships
