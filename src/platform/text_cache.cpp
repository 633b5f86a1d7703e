/*
 * Caches rendered text masks under a key made of the font's key bytes followed by the text. A hit
 * moves its entry to the front of the recency list; a miss renders the mask, adds it at the front
 * and evicts from the back while the byte total exceeds the budget.
 */
#include "platform/text_cache.h"

namespace vx {

namespace {

// Bytes an entry holds, with a rough allowance for the list and index nodes.
std::size_t footprint(const std::pair<std::string, TextMask>& entry) {
  constexpr std::size_t kNodeAllowance = 128;
  return entry.first.size() + entry.second.coverage.size() + kNodeAllowance;
}

}  // namespace

const TextMask& TextCache::get(const SizedFont& font, std::string_view text) {
  lookupKey_.assign(reinterpret_cast<const char*>(&font.key), sizeof font.key);
  lookupKey_.append(text);
  if (auto found = index_.find(lookupKey_); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
  }
  entries_.emplace_front(lookupKey_, renderTextMask(font, text));
  const Entry& added = entries_.front();
  index_.emplace(added.first, entries_.begin());
  bytes_ += footprint(added);
  // The newest entry is never evicted, so one mask larger than the whole budget is still kept and
  // returned.
  while (bytes_ > budget_ && entries_.size() > 1) {
    const Entry& oldest = entries_.back();
    bytes_ -= footprint(oldest);
    // The index entry goes first: its key is a view into the string that pop_back destroys.
    index_.erase(oldest.first);
    entries_.pop_back();
  }
  return added.second;
}

}  // namespace vx
