/*
 * Keeps an SDL game controller open for each plugged-in pad, keyed by joystick instance id, and
 * turns its events into InputState changes. The constructor starts SDL's controller subsystem.
 * handle opens a pad on each device-added event, closes it on removal and forwards buttons and
 * axes. The destructor closes every pad still open and stops the subsystem only if it started.
 */
#include "platform/sdl/sdl_gamepad.h"

#include <cstdio>

namespace vx {

// The pad controls follow SDL's button and axis order.
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1 == kPadButtonCount);
static_assert(SDL_CONTROLLER_AXIS_MAX == int(PadAxis::Count));

Gamepads::Gamepads() {
  // A machine without pad support still plays from the keyboard.
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) std::fprintf(stderr, "vexlor: no gamepads: %s\n", SDL_GetError());
}

Gamepads::~Gamepads() {
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::open(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);  // already open
}

void Gamepads::close(SDL_JoystickID id, InputState& input) {
  const auto found = pads_.find(id);
  if (found == pads_.end()) return;
  SDL_GameControllerClose(found->second);
  pads_.erase(found);
  input.releasePad();  // its button-up events will never come
}

bool Gamepads::handle(const SDL_Event& event, InputState& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      return true;
    // Added events carry a device index and removed ones a joystick instance id, which is why open
    // and close take different numbers.
    case SDL_CONTROLLERDEVICEREMOVED:
      close(event.cdevice.which, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Buttons past the d-pad are dropped, though the event still counts as a gamepad's.
      if (event.cbutton.button < kPadButtonCount)
        input.controlChanged(PadControl(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis < int(PadAxis::Count)) input.padAxisMoved(PadAxis(event.caxis.axis), event.caxis.value);
      return true;
    default:
      return false;
  }
}

}  // namespace vx
