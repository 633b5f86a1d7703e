#pragma once
// A whole game on the headless backend, reading the generated data tree
// beside the test executable.
#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/backend.h"
#include "platform/data_tree.h"
#include "shell/form_components.h"
#include "state/form.h"

namespace vx::testing {

struct HeadlessGame {
  std::unique_ptr<Backend> backend = makeHeadlessBackend({});
  TForm1 form{*backend, DataTree(executableDirectory()), 12345u};

  HeadlessGame() { loadFormComponents(form); }
};

// How often a sound was played so far.
inline int timesPlayed(const TForm1& form, std::string_view sound) {
  return int(std::ranges::count(form.DXWaveList1.played(), sound));
}

}  // namespace vx::testing
