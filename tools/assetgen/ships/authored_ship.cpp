/*
 * Reads the ship class files of a folder into AuthoredShip records. readAuthoredShips lists the
 * folder's .txt files in path order and passes each one to readFile. readFile strips comments and
 * splits each line into a keyword and a Fields object. A "ship" line starts a new record, and any
 * other keyword runs its reader from keywordReaders on the record started most recently. Fields
 * carries the "file:line" label, so every parse error throws std::runtime_error naming that place,
 * and the finished list is sorted by catalogue index.
 */
#include "assetgen/ships/authored_ship.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/asset_tables.h"

namespace vx::assetgen::ships {

namespace {

namespace fs = std::filesystem;

// One content line after its keyword: "turn 3 speed 4.5" style fields.
class Fields {
 public:
  // The words are split on whitespace once here, while text_ keeps the whole remainder for
  // keywords such as "class" and "about" that take free text.
  Fields(std::string where, std::string text) : where_(std::move(where)), text_(std::move(text)) {
    std::istringstream words(text_);
    for (std::string word; words >> word;) words_.push_back(word);
  }

  // Puts the "file:line" label in front of the problem, so the message points at the line being
  // parsed. It never returns.
  [[noreturn]] void fail(const std::string& problem) const {
    throw std::runtime_error(where_ + ": " + problem);
  }
  const std::string& text() const { return text_; }

  // The word after `name`.
  const std::string& after(const std::string& name, int offset = 1) const {
    // Only the first occurrence of `name` counts, and offset counts words past it. For "stock 5
    // 10", after("stock", 2) gives "10". It fails when the name is absent or too few words follow
    // it.
    const auto at = std::find(words_.begin(), words_.end(), name);
    if (at == words_.end() || std::distance(at, words_.end()) <= offset)
      fail("expected '" + name + "' followed by a value");
    return *(at + offset);
  }
  double real(const std::string& name, int offset = 1) const { return toReal(after(name, offset)); }
  int integer(const std::string& name, int offset = 1) const { return toInteger(after(name, offset)); }
  const std::vector<std::string>& words() const { return words_; }
  const std::string& word(std::size_t i) const {
    if (i >= words_.size()) fail("expected at least " + std::to_string(i + 1) + " values");
    return words_[i];
  }

  double toReal(const std::string& word) const {
    double value = 0;
    // The whole word must parse. from_chars stops at the first bad character, and the end check
    // makes "4.5x" an error instead of reading 4.5. A leading '+' is not accepted.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) fail("expected a number, found '" + word + "'");
    return value;
  }
  int toInteger(const std::string& word) const {
    int value = 0;
    // The full-word rule of toReal applies here as well. A value outside int's range sets an error
    // code and also fails.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
      fail("expected a whole number, found '" + word + "'");
    return value;
  }
  // Only the exact lower-case words are accepted.
  bool yesNo(const std::string& word) const {
    if (word == "yes") return true;
    if (word == "no") return false;
    fail("expected yes or no, found '" + word + "'");
  }

 private:
  std::string where_;
  std::string text_;
  std::vector<std::string> words_;
};

// Turns a picture name into its position in assets::kParticleFiles, which is the index the ship
// record stores. The first matching name wins.
int effectPicture(const Fields& fields, const std::string& name) {
  for (std::size_t i = 0; i < assets::kParticleFiles.size(); ++i)
    if (name == assets::kParticleFiles[i].name) return int(i);
  fields.fail("no effect picture named '" + name + "'");
}

// "fore 2x3 aft 1x1": launchers or cannons per facing with their slots.
std::array<AuthoredMountGroup, 4> mountGroups(const Fields& fields) {
  // The order matches the facing index of the group array, so "aft" lands in groups[2].
  static constexpr std::array<const char*, 4> kFacings = {"fore", "starboard", "aft", "port"};
  std::array<AuthoredMountGroup, 4> groups{};
  const auto& words = fields.words();
  if (words.size() % 2) fields.fail("expected facing and count pairs such as 'fore 2x3'");
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const auto facing = std::find(kFacings.begin(), kFacings.end(), words[i]);
    if (facing == kFacings.end()) fields.fail("unknown facing '" + words[i] + "'");
    const auto cross = words[i + 1].find('x');
    if (cross == std::string::npos) fields.fail("expected a count such as 2x3, found '" + words[i + 1] + "'");
    auto& group = groups[std::size_t(facing - kFacings.begin())];
    // For "fore 2x3 aft 1x1", groups[0] becomes {2,3} and groups[2] becomes {1,1}. Facings not
    // named stay {0,0}, and a facing named twice keeps its last pair.
    group.count = fields.toInteger(words[i + 1].substr(0, cross));
    group.slots = fields.toInteger(words[i + 1].substr(cross + 1));
  }
  return groups;
}

int smokeKind(const Fields& fields) {
  // Only the first word is read. When no smoke line appears, the record keeps its default trail
  // kind of 2.
  const std::string& colour = fields.word(0);
  if (colour == "blue") return 1;
  if (colour == "grey") return 2;
  if (colour == "green") return 3;
  fields.fail("expected smoke blue, grey or green");
}

std::vector<std::string> splitNames(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  // Splits on '|' and trims spaces only. Pieces that are empty or all spaces are dropped, so "Ares
  // | | Vesta" gives two names.
  for (std::string name; std::getline(in, name, '|');) {
    const auto first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
    if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
  }
  return names;
}

using KeywordReader = std::function<void(AuthoredShip&, const Fields&)>;

const std::map<std::string, KeywordReader>& keywordReaders() {
  // The table is built once, on the first call. Each reader writes only its own fields, so a
  // keyword repeated for one ship overwrites its earlier values, except "about", which adds one
  // paragraph per line.
  static const std::map<std::string, KeywordReader> readers = {
      {"class", [](AuthoredShip& s, const Fields& f) { s.className = f.text(); }},
      {"faction", [](AuthoredShip& s, const Fields& f) { s.faction = f.toInteger(f.word(0)); }},
      {"design",
       [](AuthoredShip& s, const Fields& f) {
         s.design = f.word(0);
         // Expects the design key and then the sprite length, as in "design concord.cruiser 64".
         s.length = f.toInteger(f.word(1));
       }},
      {"role", [](AuthoredShip& s, const Fields& f) { s.role = f.text(); }},
      {"helm",
       [](AuthoredShip& s, const Fields& f) {
         // Values are found by name, so "turn 3 speed 4.5 astern 1 accel 0.2" may list them in any
         // order, but all four must be present.
         s.turnRate = f.integer("turn");
         s.maxSpeed = f.real("speed");
         s.minSpeed = f.real("astern");
         s.acceleration = f.real("accel");
       }},
      {"shields",
       [](AuthoredShip& s, const Fields& f) {
         // Exactly the first four words are read in order, and any further words are ignored.
         for (int i = 0; i < 4; ++i) s.shields[std::size_t(i)] = f.toReal(f.word(std::size_t(i)));
       }},
      {"hull", [](AuthoredShip& s, const Fields& f) { s.hull = f.toReal(f.word(0)); }},
      {"armour", [](AuthoredShip& s, const Fields& f) { s.armour = f.toReal(f.word(0)); }},
      {"energy",
       [](AuthoredShip& s, const Fields& f) {
         s.energy = f.toInteger(f.word(0));
         s.energyMax = f.toInteger(f.word(1));
       }},
      {"sensor", [](AuthoredShip& s, const Fields& f) { s.sensor = f.toInteger(f.word(0)); }},
      {"cloak", [](AuthoredShip& s, const Fields& f) { s.cloak = f.yesNo(f.word(0)); }},
      {"torpedoes",
       [](AuthoredShip& s, const Fields& f) {
         // The flag is set only by this line. A ship with "tubes" or "warheads" lines but no
         // "torpedoes" line keeps hasTorpedoes false.
         s.hasTorpedoes = true;
         s.torpedoes.flightTime = f.integer("flight");
         s.torpedoes.stockSpecial = f.integer("stock");
         // "stock" is followed by two numbers, special then standard. "damage" and "reload" on the
         // warheads line follow the same pattern.
         s.torpedoes.stockStandard = f.integer("stock", 2);
         s.torpedoes.kind = f.integer("kind");
         s.torpedoes.imageSpecial = effectPicture(f, f.after("special"));
         s.torpedoes.imageStandard = effectPicture(f, f.after("standard"));
       }},
      {"tubes", [](AuthoredShip& s, const Fields& f) { s.torpedoes.tubes = mountGroups(f); }},
      {"warheads",
       [](AuthoredShip& s, const Fields& f) {
         s.torpedoes.damageSpecial = f.integer("damage");
         s.torpedoes.damageStandard = f.integer("damage", 2);
         s.torpedoes.speed = f.real("speed");
         s.torpedoes.reloadSpecial = f.real("reload");
         s.torpedoes.reloadStandard = f.real("reload", 2);
       }},
      {"pulse",
       [](AuthoredShip& s, const Fields& f) {
         s.hasPulse = true;
         s.pulse.boltImage = effectPicture(f, f.after("bolt"));
         s.pulse.boltDamage = f.integer("damage");
         s.pulse.boltSpeed = f.real("speed");
         s.pulse.recharge = f.real("recharge");
         s.pulse.automatic = f.yesNo(f.after("auto"));
       }},
      {"cannons", [](AuthoredShip& s, const Fields& f) { s.pulse.cannons = mountGroups(f); }},
      {"beams",
       [](AuthoredShip& s, const Fields& f) {
         s.hasBeams = true;
         // The emitter count is the first word, while charge and shown are looked up by name
         // anywhere on the line.
         s.beams.count = f.toInteger(f.word(0));
         s.beams.charge = f.integer("charge");
         s.beams.shown = f.integer("shown");
       }},
      {"smoke", [](AuthoredShip& s, const Fields& f) { s.trailKind = smokeKind(f); }},
      {"names", [](AuthoredShip& s, const Fields& f) { s.names = splitNames(f.text()); }},
      {"about", [](AuthoredShip& s, const Fields& f) { s.about.push_back(f.text()); }},
  };
  return readers;
}

std::string trimmed(const std::string& text) {
  // Strips carriage returns along with spaces and tabs, so files with CRLF line ends read the
  // same.
  const auto first = text.find_first_not_of(" \t\r"), last = text.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

void readFile(const fs::path& file, std::vector<AuthoredShip>& authoredShips) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::string where = file.filename().string() + ":" + std::to_string(lineNumber);
    // A comment starts at " #" within a line, and a line that begins with '#' after trimming is
    // skipped whole. A '#' with no space before it stays part of the text.
    if (const auto comment = line.find(" #"); comment != std::string::npos) line.resize(comment);
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find(' ');
    const std::string keyword = line.substr(0, space);
    // A bare keyword gets empty fields, so readers that need values fail with "expected at least 1
    // values".
    const Fields fields(where, space == std::string::npos ? "" : trimmed(line.substr(space + 1)));
    if (keyword == "ship") {
      AuthoredShip authored;
      authored.source = where;
      // The first word is the catalogue index and the trimmed rest is the base name: "ship 12
      // Harrow" gives index 12 and base name "Harrow".
      authored.index = fields.toInteger(fields.word(0));
      authored.baseName = trimmed(fields.text().substr(fields.word(0).size()));
      authoredShips.push_back(std::move(authored));
      continue;
    }
    // The list is shared across files, so a keyword placed before a later file's first "ship" line
    // applies to the previous file's last ship.
    if (authoredShips.empty()) fields.fail("expected 'ship' before '" + keyword + "'");
    const auto reader = keywordReaders().find(keyword);
    if (reader == keywordReaders().end()) fields.fail("unknown keyword '" + keyword + "'");
    reader->second(authoredShips.back(), fields);
  }
}

}  // namespace

std::vector<AuthoredShip> readAuthoredShips(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  // Sorting the paths fixes the read order, which directory_iterator does not guarantee.
  std::sort(files.begin(), files.end());
  std::vector<AuthoredShip> authoredShips;
  for (const auto& file : files) readFile(file, authoredShips);
  // std::sort is not stable, so ships with the same index can come out in either order.
  // checkAuthoredShips later rejects duplicates, because it requires entry i to carry index i.
  std::sort(authoredShips.begin(), authoredShips.end(), [](const AuthoredShip& a, const AuthoredShip& b) { return a.index < b.index; });
  return authoredShips;
}

}  // namespace vx::assetgen::ships
