#pragma once
// The program's directory and the files under it, addressed the way the game
// writes paths: backslashes or slashes, any letter case.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Directory of the running executable.
std::filesystem::path executableDirectory();

// The folder whose data/ the game reads: the executable's own (a build tree or
// a portable copy) or, for an installed game, ../share/vexlor beside its bin/.
// Falls back to the executable's folder, so messages name where data belongs.
std::filesystem::path programDataRoot(const std::filesystem::path& executableDir);

class DataTree {
 public:
  explicit DataTree(std::filesystem::path programDir);

  const std::filesystem::path& programDir() const { return root_; }

  // The existing file or folder the game path names, nullopt if none or if
  // the path would leave the program directory ("..", drive letters).
  std::optional<std::filesystem::path> find(std::string_view gamePath) const;
  // Where to write the game path: existing folders are matched without regard
  // to case, missing ones are created, the file name is kept as written.
  // Throws DataError when the path leaves the program directory or a folder
  // cannot be created.
  std::filesystem::path forWriting(std::string_view gamePath) const;

  struct Entry {
    std::string name;
    std::uintmax_t size = 0;
  };
  // Regular files in the folder whose names match the pattern ("*.dat", "?"),
  // without regard to case, in directory order. A missing folder lists nothing.
  std::vector<Entry> list(std::string_view folderGamePath, std::string_view pattern) const;
  // Deletes the file; false when it does not exist.
  bool remove(std::string_view gamePath) const;

  // A readable form of a game path for messages ("data/game/x.dat").
  static std::string display(std::string_view gamePath);

 private:
  class ListingCache;

  std::filesystem::path root_;
  // Folder listings for the case-insensitive lookups; shared by copies, which
  // all name the same program directory.
  std::shared_ptr<ListingCache> listings_;
};

}  // namespace vx
