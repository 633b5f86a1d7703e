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
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Reads one "kind numbers..." line of a class's marks.
class MarkLine {
 public:
  MarkLine(const TextReader& file, int line, std::string text) : file_(file), line_(line), words_(std::move(text)) {}

  int number(int least, int most) {
    long long value = 0;
    if (!(words_ >> value) || value < least || value > most)
      throw DataError(file_.name(), line_, "expected a number from " + std::to_string(least) + " to " +
                                               std::to_string(most));
    return int(value);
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

const SlotRow* rowOf(const MountTables::SlotRows& rows, int group, int mount) {
  if (group < 1 || group > 4 || mount < 1 || mount > 12) return nullptr;
  const auto& row = rows[std::size_t(group)][std::size_t(mount)];
  return row ? &*row : nullptr;
}

SlotRow readSlotRow(MarkLine& in) {
  SlotRow row;
  row.x = in.number(-10000, 10000);
  row.y = in.number(-10000, 10000);
  row.alongX = in.word() != "y";
  return row;
}

}  // namespace

MountTables MountTables::load(const DataTree& files) {
  MountTables tables;
  TextReader file = TextReader::open(files, kTableFile);
  ClassMarks* current = nullptr;
  while (!file.eof()) {
    const int line = file.lineNumber();
    const std::string text = file.readLine();
    const auto space = text.find(' ');
    const std::string kind = text.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : text.substr(space + 1);
    if (kind.empty()) continue;
    if (kind == "class") {
      current = &tables.byClass_[rest].emplace_back();
      continue;
    }
    if (!current) throw DataError(file.name(), line, "expected a 'class' line first");
    MarkLine in(file, line, rest);
    if (kind == "wireframe") {
      current->wireframe = rest;
    } else if (kind == "beam") {
      const int emitter = in.number(1, 20);
      in.word();  // the mark's shape: a stroke
      BeamMark mark;
      mark.x1 = in.number(-10000, 10000);
      mark.y1 = in.number(-10000, 10000);
      mark.x2 = in.number(-10000, 10000);
      mark.y2 = in.number(-10000, 10000);
      current->beams[std::size_t(emitter)] = mark;
    } else if (kind == "tube" || kind == "pulse") {
      const int group = in.number(1, 4), mount = in.number(1, 12);
      auto& rows = kind == "tube" ? current->tubes : current->cannons;
      rows[std::size_t(group)][std::size_t(mount)] = readSlotRow(in);
    } else {
      throw DataError(file.name(), line, "expected class, wireframe, beam, tube or pulse, found '" + kind + "'");
    }
  }
  return tables;
}

const MountTables::ClassMarks* MountTables::find(std::string_view className, std::string_view wireframe) const {
  const auto found = byClass_.find(std::string(className));
  if (found == byClass_.end()) return nullptr;
  for (const ClassMarks& marks : found->second)
    if (sameIgnoringCase(marks.wireframe, wireframe)) return &marks;
  return &found->second.front();
}

const BeamMark* MountTables::beam(std::string_view className, std::string_view wireframe, int emitter) const {
  const ClassMarks* marks = find(className, wireframe);
  if (!marks || emitter < 1 || emitter > 20) return nullptr;
  const auto& mark = marks->beams[std::size_t(emitter)];
  return mark ? &*mark : nullptr;
}

const SlotRow* MountTables::tube(std::string_view className, std::string_view wireframe, int group, int launcher) const {
  const ClassMarks* marks = find(className, wireframe);
  return marks ? rowOf(marks->tubes, group, launcher) : nullptr;
}

const SlotRow* MountTables::cannon(std::string_view className, std::string_view wireframe, int group, int cannon) const {
  const ClassMarks* marks = find(className, wireframe);
  return marks ? rowOf(marks->cannons, group, cannon) : nullptr;
}

int MountTables::classCount() const {
  int count = 0;
  for (const auto& [name, entries] : byClass_) count += int(entries.size());
  return count;
}

std::vector<MountTables::ListedClass> MountTables::listedClasses() const {
  std::vector<ListedClass> listed;
  for (const auto& [name, entries] : byClass_)
    for (const ClassMarks& marks : entries) listed.push_back({name, marks.wireframe});
  return listed;
}

}  // namespace vx
