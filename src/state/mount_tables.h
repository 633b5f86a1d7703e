#pragma once
// Where the status panel marks each weapon mount of the player's class on its
// wireframe. The tables are written by the asset generator from the same hull
// designs that place the mounts, and read once at start-up.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data_tree.h"
#include "platform/text_file.h"

namespace vx {

// A beam emitter's mark: a short stroke (panel pixels from the panel's corner).
struct BeamMark {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A launcher's or cannon's row of slot marks: slot k sits 8k pixels from the
// base along x or along y.
struct SlotRow {
  int x = 0, y = 0;
  bool alongX = true;

  struct Point {
    int x, y;
  };
  Point slot(int k) const { return alongX ? Point{x + 8 * k, y} : Point{x, y + 8 * k}; }
};

// Rows by group 1..4 and launcher or cannon 1..12 (index 0 unused).
using SlotRows = std::array<std::array<std::optional<SlotRow>, 13>, 5>;

// The marks of one class, each nullptr for a mount the tables do not list.
struct ClassMountMarks {
  std::string wireframe;  // the panel picture the marks are drawn on
  std::array<std::optional<BeamMark>, 21> beams{};
  SlotRows tubes{};
  SlotRows cannons{};

  const BeamMark* beam(int emitter) const;
  const SlotRow* tube(int group, int launcher) const;
  const SlotRow* cannon(int group, int cannon) const;
};

class MountTables {
 public:
  // Reads "\data\game\interface\mounts.txt"; throws DataError naming the line.
  static MountTables load(const DataTree& files);
  // The same from the file's text.
  static MountTables parse(TextReader file);

  // The marks of a class, or nullptr for a class the tables do not list. When
  // several classes share a name (the starbases are all "SB"), the wireframe
  // on the panel tells them apart. Look a class up once and ask it for each
  // mount: the look-up compares names.
  const ClassMountMarks* marksOf(std::string_view className, std::string_view wireframe) const;

  int classCount() const;

  // Every listed class with the wireframe its marks belong to.
  struct ListedClass {
    std::string className, wireframe;
  };
  std::vector<ListedClass> listedClasses() const;

 private:
  // Lets a class name be looked up as it is, without a string made for it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<ClassMountMarks>, NameHash, std::equal_to<>> byClass_;
};

}  // namespace vx
