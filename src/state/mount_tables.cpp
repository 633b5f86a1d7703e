/*
 * Parses the mount-marks text into records grouped by class name and answers look-ups of a class's
 * beam, launcher and cannon marks. parse reads line by line: a 'class' line opens a new record,
 * and the wireframe, beam, tube and pulse lines after it fill that record, each number
 * range-checked through MarkLine. marksOf chooses, among records sharing a name, the one whose
 * wireframe matches without regard to case, and otherwise the first. Malformed input throws
 * DataError carrying the file name and line.
 */
#include "state/mount_tables.h"

#include <algorithm>
#include <sstream>

#include "platform/data_error.h"
#include "platform/text_file.h"

namespace vx {

namespace {

constexpr const char* kTableFile = "\\data\\game\\interface\\mounts.txt";

// Wireframe names are ASCII; looked up for every mount of every ship each
// tick, so no locale-aware call per letter.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded; every other byte must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  // The four-iterator std::equal is false for different lengths, so a prefix of a wireframe name
  // never matches it.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The ranges of mounts.txt: marks are points on the panel, in pixels from its
// corner, and mounts are numbered as in the ship definitions.
constexpr IntegerRange kMarkX{0, 1024}, kMarkY{0, 768};
constexpr IntegerRange kEmitter{1, 20}, kGroup{1, 4}, kMount{1, 12};

// Reads the words of one "kind numbers..." line of a class's marks.
class MarkLine {
 public:
  MarkLine(const TextReader& file, int line, const std::string& text) : file_(file), line_(line), words_(text) {}

  int number(std::string_view field, IntegerRange range) {
    return int(integerField(word(), field, range, file_.name(), line_));
  }
  std::string word() {
    std::string value;
    words_ >> value;
    return value;
  }

 private:
  const TextReader& file_;
  int line_;
  std::istringstream words_;
};

const SlotRow* rowOf(const SlotRows& rows, int group, int mount) {
  // Group or mount numbers outside 1..4 or 1..12 give nullptr, the same answer as an unlisted
  // mount.
  if (group < 1 || group > 4 || mount < 1 || mount > 12) return nullptr;
  const auto& row = rows[std::size_t(group)][std::size_t(mount)];
  return row ? &*row : nullptr;
}

SlotRow readSlotRow(MarkLine& in) {
  SlotRow row;
  row.x = in.number("x", kMarkX);
  row.y = in.number("y", kMarkY);
  // Any third word but "y", a missing one included, lays the slots along x.
  row.alongX = in.word() != "y";
  return row;
}

}  // namespace

MountTables MountTables::load(const DataTree& files) { return parse(TextReader::open(files, kTableFile)); }

MountTables MountTables::parse(TextReader file) {
  MountTables tables;
  ClassMountMarks* current = nullptr;
  while (!file.eof()) {
    const int line = file.lineNumber();
    const std::string text = file.readLine();
    const auto space = text.find(' ');
    const std::string kind = text.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : text.substr(space + 1);
    // A blank line, or one starting with a space, gives an empty kind and is skipped.
    if (kind.empty()) continue;
    if (kind == "class") {
      // Each class line appends a new record, so a repeated name adds an entry for marksOf to tell
      // apart by wireframe instead of replacing the first.
      current = &tables.byClass_[rest].emplace_back();
      continue;
    }
    if (!current) throw DataError(file.name(), line, "expected a 'class' line first");
    MarkLine in(file, line, rest);
    if (kind == "wireframe") {
      // The wireframe takes the whole rest of the line, spaces included.
      current->wireframe = rest;
    } else if (kind == "beam") {
      const int emitter = in.number("beam emitter", kEmitter);
      in.word();  // the mark's shape: a stroke
      BeamMark mark;
      mark.x1 = in.number("x1", kMarkX);
      mark.y1 = in.number("y1", kMarkY);
      mark.x2 = in.number("x2", kMarkX);
      mark.y2 = in.number("y2", kMarkY);
      // A second beam line for the same emitter overwrites the first.
      current->beams[std::size_t(emitter)] = mark;
    } else if (kind == "tube" || kind == "pulse") {
      // The declarators are initialised in order, so the group word is read before the mount word.
      const int group = in.number("group", kGroup), mount = in.number(kind == "tube" ? "launcher" : "cannon", kMount);
      auto& rows = kind == "tube" ? current->tubes : current->cannons;
      rows[std::size_t(group)][std::size_t(mount)] = readSlotRow(in);
    } else {
      throw DataError(file.name(), line, "expected class, wireframe, beam, tube or pulse, found '" + kind + "'");
    }
  }
  // Without a class the panel would show no marks at all: the file is damaged.
  if (tables.byClass_.empty()) throw DataError(file.name(), file.lineNumber(), "expected a 'class' line, found none");
  return tables;
}

const BeamMark* ClassMountMarks::beam(int emitter) const {
  if (emitter < 1 || emitter > 20) return nullptr;
  const auto& mark = beams[std::size_t(emitter)];
  return mark ? &*mark : nullptr;
}

const SlotRow* ClassMountMarks::tube(int group, int launcher) const { return rowOf(tubes, group, launcher); }

const SlotRow* ClassMountMarks::cannon(int group, int cannon) const { return rowOf(cannons, group, cannon); }

const ClassMountMarks* MountTables::marksOf(std::string_view className, std::string_view wireframe) const {
  const auto found = byClass_.find(className);
  if (found == byClass_.end()) return nullptr;
  for (const ClassMountMarks& marks : found->second)
    if (sameIgnoringCase(marks.wireframe, wireframe)) return &marks;
  // No wireframe match still yields the first record; the vector cannot be empty, since every
  // entry is created by an emplace_back.
  return &found->second.front();
}

int MountTables::classCount() const {
  int count = 0;
  // Counts records, not names: two "SB" records with different wireframes count as two.
  for (const auto& [name, entries] : byClass_) count += int(entries.size());
  return count;
}

std::vector<MountTables::ListedClass> MountTables::listedClasses() const {
  std::vector<ListedClass> listed;
  for (const auto& [name, entries] : byClass_)
    for (const ClassMountMarks& marks : entries) listed.push_back({name, marks.wireframe});
  return listed;
}

}  // namespace vx
