/*
 * Keeps named sound items and plays them on an AudioDevice, tracking each item's voices in its
 * copies list, oldest first. play chooses per call between restarting an existing voice and
 * starting a new one, honouring loops and the item's copy cap. stop and playingCopies find items
 * the same case-blind way and ask the device about each voice. An item's wave is made from its
 * source and added to the device only when a first new voice is needed.
 */
#include "platform/sound_list.h"

#include <algorithm>
#include <cctype>

namespace vx {

namespace {

// ranges::equal also compares lengths, so a prefix never matches; tolower gets unsigned char
// values.
bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// Moves the copy at `index` to the back, where the newest copy lives.
void makeNewest(std::vector<int>& copies, std::size_t index) {
  // Example: copies {5, 7, 9} with index 0 become {7, 9, 5}.
  std::rotate(copies.begin() + std::ptrdiff_t(index), copies.begin() + std::ptrdiff_t(index) + 1,
              copies.end());
}

}  // namespace

void SoundList::add(std::string name, WaveSource source, bool looped, int maxPlayingCount) {
  SoundItem item;
  item.name = std::move(name);
  item.looped = looped;
  // A negative cap becomes 0, which means no cap.
  item.maxPlayingCount = std::max(0, maxPlayingCount);
  item.source = std::move(source);
  items_.push_back(std::move(item));
}

SoundItem* SoundList::find(std::string_view name) {
  // With duplicate names the first item added wins.
  auto found = std::ranges::find_if(items_, [&](const SoundItem& item) { return sameName(item.name, name); });
  return found == items_.end() ? nullptr : &*found;
}

void SoundList::play(std::string_view name, int volume) {
  SoundItem* item = find(name);
  if (!item) return;
  item->volume = volume;
  // Recorded even when the device then gives no voice.
  played_.push_back(item->name);

  auto& copies = item->copies;
  const auto isPlaying = [&](int voice) { return device_->voicePlaying(voice); };
  // A loop is one sound that keeps going: asking again starts it over rather
  // than layering a second copy on top.
  auto reusable = item->looped ? std::ranges::find_if(copies, isPlaying) : copies.end();
  // Non-looped items, or loops with no copy playing, reuse a finished copy. Example: cap 2, copies
  // {3, 4} both playing, not looped: none finished and full, so voice 3 restarts and copies become
  // {4, 3}.
  if (reusable == copies.end()) reusable = std::ranges::find_if_not(copies, isPlaying);
  const bool full = item->maxPlayingCount > 0 && int(copies.size()) >= item->maxPlayingCount;
  if (reusable == copies.end() && full) reusable = copies.begin();  // the oldest gives way

  if (reusable != copies.end()) {
    device_->restartVoice(*reusable, volume);
    makeNewest(copies, std::size_t(reusable - copies.begin()));
    return;
  }
  // The source is asked once; later plays reuse the device's wave id.
  if (item->wave < 0) item->wave = device_->addWave(item->source());
  const int voice = device_->startVoice(item->wave, volume, item->looped);
  // With no free voice (-1) nothing is recorded and the sound goes unheard.
  if (voice >= 0) copies.push_back(voice);
}

void SoundList::stop(std::string_view name) {
  SoundItem* item = find(name);
  if (!item) return;
  // Stopped voices stay in copies, so later plays can reuse them as finished ones.
  for (int voice : item->copies) {
    if (device_->voicePlaying(voice)) device_->stopVoice(voice);
  }
}

int SoundList::playingCopies(std::string_view name) {
  SoundItem* item = find(name);
  if (!item) return 0;
  return int(std::ranges::count_if(item->copies, [&](int voice) { return device_->voicePlaying(voice); }));
}

}  // namespace vx
