#include "platform/data_tree.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "platform/data_error.h"

namespace fs = std::filesystem;

namespace vx {

namespace {

// The names along a game path; "\" and "/" both separate, empty and "."
// components fall away so "\data\\game\." is just {data, game}.
std::vector<std::string_view> splitGamePath(std::string_view gamePath) {
  std::vector<std::string_view> parts;
  while (!gamePath.empty()) {
    const std::size_t end = std::min(gamePath.find_first_of("/\\"), gamePath.size());
    const std::string_view part = gamePath.substr(0, end);
    if (!part.empty() && part != ".") parts.push_back(part);
    gamePath.remove_prefix(std::min(end + 1, gamePath.size()));
  }
  return parts;
}

// "..", drive letters ("C:") and embedded NULs could reach outside the
// program directory, so such paths name nothing.
bool leavesProgramDir(const std::vector<std::string_view>& parts) {
  constexpr std::string_view kForbidden(":\0", 2);
  return std::ranges::any_of(parts, [&](std::string_view part) {
    return part == ".." || part.find_first_of(kForbidden) != std::string_view::npos;
  });
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool isThere(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool matchesPattern(const std::string& name, const std::string& pattern) {
  return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

}  // namespace

// Listings of the folders visited so far, so a lookup whose case differs from
// the disk costs no directory reads once the folders are known. A listing can
// go stale; callers retry with `fresh` to re-read the folders on their way.
class DataTree::ListingCache {
 public:
  struct Walk {
    fs::path path;            // the real path of the parts matched
    std::size_t matched = 0;  // how many leading parts exist
  };

  // Follows `parts` down from `root` as far as they exist.
  Walk walk(const fs::path& root, const std::vector<std::string_view>& parts, bool fresh) {
    const std::lock_guard lock(mutex_);
    Walk walk{root, 0};
    for (std::string_view part : parts) {
      const std::optional<std::string> name = match(walk.path, part, fresh);
      if (!name) break;
      walk.path /= *name;
      ++walk.matched;
    }
    return walk;
  }

 private:
  using Listing = std::unordered_map<std::string, std::vector<std::string>>;  // by lower-case name

  // The real name of `name` in `folder`: exactly as written if present, else
  // one differing only in case.
  std::optional<std::string> match(const fs::path& folder, std::string_view name, bool fresh) {
    auto [listing, added] = byFolder_.try_emplace(folder.native());
    if (added || fresh) listing->second = read(folder);
    const auto candidates = listing->second.find(lowerCase(name));
    if (candidates == listing->second.end()) return std::nullopt;
    const std::vector<std::string>& names = candidates->second;
    const auto exact = std::ranges::find(names, name);
    return exact != names.end() ? *exact : names.front();
  }

  static Listing read(const fs::path& folder) {
    Listing listing;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      listing[lowerCase(name)].push_back(std::move(name));
    }
    return listing;
  }

  std::mutex mutex_;  // find() is const, so it must be safe to call from any thread
  std::unordered_map<std::string, Listing> byFolder_;
};

fs::path executableDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

fs::path programDataRoot(const fs::path& executableDir) {
  std::error_code ec;
  if (fs::is_directory(executableDir / "data", ec)) return executableDir;
  const fs::path installed = (executableDir / ".." / "share" / "vexlor").lexically_normal();
  if (fs::is_directory(installed / "data", ec)) return installed;
  return executableDir;
}

DataTree::DataTree(fs::path programDir)
    : root_(std::move(programDir)), listings_(std::make_shared<ListingCache>()) {}

std::optional<fs::path> DataTree::find(std::string_view gamePath) const {
  const std::vector<std::string_view> parts = splitGamePath(gamePath);
  if (leavesProgramDir(parts)) return std::nullopt;

  fs::path exact = root_;
  for (std::string_view part : parts) exact /= part;
  if (isThere(exact)) return exact;

  for (bool fresh : {false, true}) {
    ListingCache::Walk walk = listings_->walk(root_, parts, fresh);
    if (walk.matched == parts.size() && isThere(walk.path)) return std::move(walk.path);
  }
  return std::nullopt;
}

fs::path DataTree::forWriting(std::string_view gamePath) const {
  std::vector<std::string_view> parts = splitGamePath(gamePath);
  if (parts.empty() || leavesProgramDir(parts)) {
    throw DataError(display(gamePath), 0, "not a file name inside the program folder");
  }
  const std::string_view fileName = parts.back();
  parts.pop_back();

  // Follow the folders that exist (in whatever case); the rest are created as written.
  ListingCache::Walk walk = listings_->walk(root_, parts, true);
  fs::path folder = std::move(walk.path);
  for (std::size_t i = walk.matched; i < parts.size(); ++i) folder /= parts[i];

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw DataError(display(gamePath), 0, "cannot create the folder: " + ec.message());
  return folder / fileName;
}

std::vector<DataTree::Entry> DataTree::list(std::string_view folderGamePath,
                                            std::string_view pattern) const {
  std::vector<Entry> entries;
  const std::optional<fs::path> folder = find(folderGamePath);
  if (!folder) return entries;

  const std::string wildcard(pattern);
  std::error_code ec;
  for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code entryError;
    if (!it->is_regular_file(entryError) || !matchesPattern(name, wildcard)) continue;
    const std::uintmax_t size = it->file_size(entryError);
    if (!entryError) entries.push_back({std::move(name), size});
  }
  return entries;
}

bool DataTree::remove(std::string_view gamePath) const {
  const std::optional<fs::path> file = find(gamePath);
  std::error_code ec;
  return file && fs::remove(*file, ec);
}

std::string DataTree::display(std::string_view gamePath) {
  std::string shown;
  for (std::string_view part : splitGamePath(gamePath)) {
    if (!shown.empty()) shown += '/';
    shown += part;
  }
  return shown;
}

}  // namespace vx
