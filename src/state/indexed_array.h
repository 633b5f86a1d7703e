#pragma once
// Arrays indexed the way the game counts: ships 1..10, shield arcs 1..4,
// launchers 1..12. Every access is checked, because an index bug here would
// corrupt a battle silently.
#include <array>
#include <cstddef>
#include <stdexcept>

namespace vx {

// Throws std::out_of_range naming the index and the range. Kept out of line,
// so the check it ends is small enough to inline into every access.
[[noreturn, gnu::cold, gnu::noinline]] void throwIndexOutside(int index, int first, int last);

template <class T, int First, int Last>
class IndexedArray {
  static_assert(Last >= First);

 public:
  static constexpr int first = First;
  static constexpr int last = Last;
  static constexpr int size() { return Last - First + 1; }

  T& operator[](int index) { return items_[offset(index)]; }
  const T& operator[](int index) const { return items_[offset(index)]; }

  void fill(const T& value) { items_.fill(value); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t offset(int index) {
    if (index < First || index > Last) [[unlikely]]
      throwIndexOutside(index, First, Last);
    return std::size_t(index - First);
  }
  std::array<T, size()> items_{};
};

// The common case: indices 1..N.
template <class T, int N>
using Array1 = IndexedArray<T, 1, N>;

}  // namespace vx
