#pragma once
// A whole game on the headless backend, reading the generated data tree
// beside the test executable.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <memory>
#include <string_view>

#include "platform/backend.h"
#include "platform/data_tree.h"
#include "shell/form_components.h"
#include "state/form.h"

namespace vx::testing {

// A user folder of its own for one test, removed with it.
struct TemporaryUserFolder {
  std::filesystem::path root = makeTemporaryFolder();
  TemporaryUserFolder() = default;
  TemporaryUserFolder(const TemporaryUserFolder&) = delete;
  TemporaryUserFolder& operator=(const TemporaryUserFolder&) = delete;
  ~TemporaryUserFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  static std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-user-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary user folder");
    return pattern;
  }
};

struct HeadlessGame {
  TemporaryUserFolder userFolder;
  std::unique_ptr<Backend> backend = makeHeadlessBackend({});
  TForm1 form{*backend, DataTree(executableDirectory()), DataTree(userFolder.root), 12345u};

  HeadlessGame() { loadFormComponents(form); }
};

// How often a sound was played so far.
inline int timesPlayed(const TForm1& form, std::string_view sound) {
  return int(std::ranges::count(form.DXWaveList1.played(), sound));
}

}  // namespace vx::testing
