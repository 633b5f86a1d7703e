#pragma once
// Values made once and only read afterwards, by key: decoded picture files,
// synthesised sounds, pictures drawn in code. Safe to share between threads
// (the simulator fights battles side by side): the first to ask for a key
// makes its value while others asking for the same key wait, and a value
// whose making failed is tried again by the next to ask.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace vx {

template <class Value>
class OnceCache {
 public:
  // The value under key, made by make() if nobody has made it yet. The
  // reference stays valid as long as the cache.
  template <class Make>
  const Value& get(const std::string& key, Make&& make) {
    Slot& slot = slotFor(key);
    const std::lock_guard lock(slot.making);
    if (!slot.value) slot.value.emplace(make());
    return *slot.value;
  }

 private:
  struct Slot {
    std::mutex making;
    std::optional<Value> value;
  };

  Slot& slotFor(const std::string& key) {
    const std::lock_guard lock(slotsMutex_);
    std::unique_ptr<Slot>& slot = slots_[key];
    if (!slot) slot = std::make_unique<Slot>();
    return *slot;
  }

  std::mutex slotsMutex_;
  std::unordered_map<std::string, std::unique_ptr<Slot>> slots_;
};

}  // namespace vx
