#pragma once
// Gamepads through SDL's game controller interface: every pad plugged in,
// now or later, steers through the key map's "pad:" controls.
#include <SDL.h>

#include <map>

#include "platform/input.h"

namespace vx {

class Gamepads {
 public:
  Gamepads();  // pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // True when the event was a gamepad's.
  bool handle(const SDL_Event& event, InputState& input);

 private:
  void open(int deviceIndex);
  void close(SDL_JoystickID id, InputState& input);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace vx
