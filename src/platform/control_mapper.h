#pragma once
// Turns the keys and gamepad controls the player holds into the channels the
// game reads, by the key map: a channel is down while any control bound to
// its action is held.
#include <bitset>
#include <vector>

#include "platform/key_map.h"

namespace vx {

struct ChannelChange {
  Key channel;
  bool down;
  bool operator==(const ChannelChange&) const = default;
};

class ControlMapper {
 public:
  // Controls held now are let go first.
  std::vector<ChannelChange> setKeyMap(const KeyMap& map);
  const KeyMap& keyMap() const { return map_; }

  // The channels the change turns over (none when nothing changes).
  std::vector<ChannelChange> change(const Control& control, bool down);
  // A stick or trigger moved to `value` (-32768..32767): past the threshold
  // its half counts as held.
  std::vector<ChannelChange> moveAxis(PadAxis axis, int value);
  std::vector<ChannelChange> releasePad();
  std::vector<ChannelChange> releaseAll();

 private:
  bool held(const Control& control) const;
  void setHeld(const Control& control, bool down);
  bool actionHeld(std::size_t action) const;
  std::vector<ChannelChange> changeAll(const std::vector<Control>& controls, bool down);

  KeyMap map_;
  std::bitset<std::size_t(Key::Count)> keys_;
  std::bitset<std::size_t(PadControl::Count)> pad_;
};

}  // namespace vx
