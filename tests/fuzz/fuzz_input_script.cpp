// The headless runs' input scripts, parsed and applied.
#include "fuzz_support.h"
#include "platform/input_script.h"

namespace {

// Throws away every mouse event, so only parsing and the InputState updates are exercised.
class IgnoredMouse : public vx::InputSink {
 public:
  void mouseMove(int, int) override {}
  void mouseDown(vx::MouseButton) override {}
  void mouseUp(vx::MouseButton) override {}
  void mouseWheel(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Events are applied in script order to one InputState, so state carries over from each event to
  // the next.
  vx::fuzz::expectRefusalAtMost([&] {
    vx::InputState input;
    IgnoredMouse mouse;
    for (const vx::ScriptEvent& event : vx::parseInputScript(vx::TextReader("fuzz.txt", vx::fuzz::asText(data, size))))
      vx::applyScriptEvent(event, input, mouse);
  });
  return 0;
}
