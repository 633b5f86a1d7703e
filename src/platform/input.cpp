/*
 * Keeps three key bitsets: held for the current state, tapped for any key that went down since the
 * last endTick, and pressed for up-to-down edges. Every change, whether a channel change from the
 * key map or a key set directly by a script, goes through setKey, which also reports real
 * transitions to the listener. Direction and button queries are fixed key look-ups on top of
 * key().
 */
#include "platform/input.h"

#include <array>
#include <utility>

namespace vx {

namespace {

// Button n is bound to kButtonKeys[n - 1].
constexpr std::array<Key, 32> kButtonKeys = {
    Key::Num5, Key::X,   Key::C,     Key::Space, Key::H,    Key::Num7, Key::Num9, Key::Shift,
    Key::S,    Key::A,   Key::N,     Key::Q,     Key::U,    Key::D2,   Key::Num1, Key::Num0,
    Key::D5,   Key::Up,  Key::Right, Key::Left,  Key::Down, Key::Tab,  Key::T,    Key::Enter,
    Key::K,    Key::Esc, Key::V,     Key::F7,    Key::F6,   Key::F5,   Key::F1,   Key::F2,
};

}  // namespace

bool InputState::up() const { return key(Key::Num8); }
bool InputState::down() const { return key(Key::Num2); }
bool InputState::left() const { return key(Key::Num4); }
bool InputState::right() const { return key(Key::Num6); }

Key InputState::buttonKey(int number) {
  const bool bound = number >= 1 && number <= int(kButtonKeys.size());
  // Key::Count marks no binding, so button(0) or button(33) reads false.
  return bound ? kButtonKeys[std::size_t(number - 1)] : Key::Count;
}

bool InputState::button(int number) const {
  const Key bound = buttonKey(number);
  return bound != Key::Count && key(bound);
}

void InputState::setKey(Key key, bool down) {
  // Only transitions are reported: setting a held key down again tells the listener nothing.
  if (listener_ != nullptr && held_.test(std::size_t(key)) != down) listener_->keyChanged(key, down);
  if (down && !held_.test(std::size_t(key))) pressed_.set(std::size_t(key));
  held_.set(std::size_t(key), down);
  // tapped_ keeps the key reading down until endTick, even if it is released within the same tick.
  if (down) tapped_.set(std::size_t(key));
}

void InputState::releaseAll() {
  // The mapper's channels go up first, then any key still held, which covers keys a script set
  // without the mapper.
  apply(mapper_.releaseAll());
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (held_.test(i)) setKey(Key(i), false);  // keys a script set
}

void InputState::apply(const std::vector<ChannelChange>& changes) {
  for (const ChannelChange& change : changes) setKey(change.channel, change.down);
}

void InputState::addText(std::string_view text) {
  if (listener_ != nullptr && !text.empty()) listener_->textTyped(text);
  // Text accumulates until takeText empties it.
  text_ += text;
}

std::string InputState::takeText() { return std::exchange(text_, {}); }

}  // namespace vx
