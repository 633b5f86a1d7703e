#pragma once
// Rendered strings kept for reuse: the game writes the same few dozen strings
// every frame, and rendering glyphs costs far more than blending a mask.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/font_faces.h"
#include "platform/text_mask.h"

namespace vx {

class TextCache {
 public:
  // Least recently used strings are dropped once the masks pass the budget.
  explicit TextCache(std::size_t byteBudget = std::size_t(4) << 20) : budget_(byteBudget) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text's mask in the font, rendered on first use; valid until the next call.
  const TextMask& get(const SizedFont& font, std::string_view text);
  std::size_t count() const { return entries_.size(); }

 private:
  using Entry = std::pair<std::string, TextMask>;  // key: font key bytes, then the text
  std::list<Entry> entries_;                       // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // views into the keys
  std::string lookupKey_;  // reused, so a hit allocates nothing
  std::size_t bytes_ = 0;
  std::size_t budget_;
};

}  // namespace vx
