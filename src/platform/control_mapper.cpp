/*
 * Tracks which keys and pad controls are held in two bitsets and turns each press or release into
 * channel changes through the key map. A channel is reported only when its action flips between
 * held and not held. Axis moves become presses and releases of their halves, and the release calls
 * feed each held control back through change, so every change goes through one path.
 */
#include "platform/control_mapper.h"

#include <algorithm>
#include <iterator>

namespace vx {

std::vector<ChannelChange> ControlMapper::setKeyMap(const KeyMap& map) {
  // Controls are released under the old map, so the changes name the channels the game had down
  // before the swap.
  std::vector<ChannelChange> released = releaseAll();
  map_ = map;
  return released;
}

bool ControlMapper::held(const Control& control) const {
  if (const Key* key = std::get_if<Key>(&control)) return keys_.test(std::size_t(*key));
  return pad_.test(std::size_t(std::get<PadControl>(control)));
}

void ControlMapper::setHeld(const Control& control, bool down) {
  if (const Key* key = std::get_if<Key>(&control)) {
    keys_.set(std::size_t(*key), down);
  } else {
    pad_.set(std::size_t(std::get<PadControl>(control)), down);
  }
}

bool ControlMapper::actionHeld(std::size_t action) const {
  return std::ranges::any_of(map_.bindings(action), [this](const Control& c) { return held(c); });
}

// Before the bit flips, this notes the actions bound to the control that are not yet in the new
// state; afterwards it reports only those now in it. Releasing key A while a pad button bound to
// the same action stays held reports nothing.
std::vector<ChannelChange> ControlMapper::change(const Control& control, bool down) {
  std::vector<ChannelChange> changes;
  if (held(control) == down) return changes;
  const std::span<const Action> all = actions();
  std::vector<std::size_t> affected;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (std::ranges::find(map_.bindings(i), control) != map_.bindings(i).end() && actionHeld(i) != down)
      affected.push_back(i);
  setHeld(control, down);
  for (const std::size_t i : affected)
    if (actionHeld(i) == down) changes.push_back({all[i].channel, down});
  return changes;
}

std::vector<ChannelChange> ControlMapper::changeAll(const std::vector<Control>& controls, bool down) {
  std::vector<ChannelChange> changes;
  for (const Control& control : controls) std::ranges::move(change(control, down), std::back_inserter(changes));
  return changes;
}

std::vector<ChannelChange> ControlMapper::moveAxis(PadAxis axis, int value) {
  const AxisControls halves = axisControls(axis);
  // A trigger has only one half, so only the positive side can count as held.
  if (halves.minus == halves.plus) return change(halves.plus, value > kPadAxisThreshold);  // a trigger
  std::vector<ChannelChange> changes = change(halves.minus, value < -kPadAxisThreshold);
  std::ranges::move(change(halves.plus, value > kPadAxisThreshold), std::back_inserter(changes));
  return changes;
}

std::vector<ChannelChange> ControlMapper::releasePad() {
  std::vector<Control> held;
  for (std::size_t i = 0; i < pad_.size(); ++i)
    if (pad_.test(i)) held.emplace_back(PadControl(i));
  return changeAll(held, false);
}

std::vector<ChannelChange> ControlMapper::releaseAll() {
  std::vector<ChannelChange> changes = releasePad();
  std::vector<Control> held;
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (keys_.test(i)) held.emplace_back(Key(i));
  std::ranges::move(changeAll(held, false), std::back_inserter(changes));
  return changes;
}

}  // namespace vx
