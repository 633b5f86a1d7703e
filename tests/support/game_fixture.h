#pragma once
// A whole game on the headless backend, reading the generated data tree
// beside the test executable.
#include <memory>

#include "platform/backend.h"
#include "platform/data_tree.h"
#include "shell/form.h"

namespace vx::testing {

struct HeadlessGame {
  std::unique_ptr<Backend> backend = makeHeadlessBackend({});
  TForm1 form{*backend, DataTree(executableDirectory()), 12345u};
};

}  // namespace vx::testing
