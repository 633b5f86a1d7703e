// What one main-menu tick costs: the whole screen redrawn with the frame,
// buttons, emblems, a full ship strip with red rings, a page of info text, the
// battle-name field and the pointer.
#include <benchmark/benchmark.h>

#include <memory>

#include "frontend/main_menu.h"
#include "platform/backend.h"
#include "platform/user_folder.h"
#include "shell/form_components.h"
#include "shell/form_create.h"
#include "state/form.h"

namespace vx {
namespace {

struct MenuScreen {
  std::unique_ptr<Backend> backend = makeHeadlessBackend({});
  TForm1 form{*backend, DataTree(executableDirectory()), DataTree(userDataRoot(executableDirectory())), 7u};

  MenuScreen() {
    loadFormComponents(form);
    FormCreate(form);
    form.FrontEndState = 3;
    form.UserEdit.text = "Benchmark";
    form.StandingPrestige = 40000;
    form.Prestige = 9000;  // some ships ringed as too dear
    clickTab(0);           // the Concord text in the info panel
    form.MouseX = 420;     // the pointer over the strip
    form.MouseY = 225;
  }

  void clickTab(int tab) {
    form.MouseX = 150 + tab * 102 + 51;
    form.MouseY = 56;
    form.LeftClick = 1;
    mainMenuTick(form);
  }
};

void BM_MainMenuTick(benchmark::State& state) {
  MenuScreen menu;
  for (auto _ : state) mainMenuTick(menu.form);
}
BENCHMARK(BM_MainMenuTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vx
