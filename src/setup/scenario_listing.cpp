#include <algorithm>
#include <cctype>
#include <set>

#include "setup/scenario_files.h"
#include "setup/scenario_format.h"

namespace vx {

namespace {

std::string lowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string lowerA = lowerCase(a), lowerB = lowerCase(b);
  return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Files of both folders, the player's first: a saved battle hides the bundled
// one of the same name (names match without regard to case), whatever its size.
std::vector<DataTree::Entry> battleFiles(const TForm1& form) {
  std::vector<DataTree::Entry> files = form.userFiles.list(kScenarioFolder, "*.dat");
  std::set<std::string> saved;
  for (const DataTree::Entry& file : files) saved.insert(lowerCase(file.name));
  for (DataTree::Entry& file : form.files.list(kScenarioFolder, "*.dat"))
    if (!saved.contains(lowerCase(file.name))) files.push_back(std::move(file));
  return files;
}

// Larger files are not battles; a longer name would not be found again once
// the list has shortened it.
bool isListed(const DataTree::Entry& file) {
  return file.size <= std::uintmax_t(kMaxScenarioFileSize) && int(file.name.size()) <= kMaxScenarioNameLength;
}

}  // namespace

void listScenarios(TForm1& form) {
  std::vector<std::string> names;
  for (const DataTree::Entry& file : battleFiles(form))
    if (isListed(file)) names.push_back(file.name);
  std::ranges::sort(names, lessIgnoringCase);
  form.ScenarioList.fill("");
  form.ScenarioCount = std::min(int(names.size()), form.ScenarioList.size());
  for (int i = 1; i <= form.ScenarioCount; ++i) form.ScenarioList[i] = names[std::size_t(i - 1)];
}

}  // namespace vx
