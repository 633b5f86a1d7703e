#pragma once
// The named sound list: built-in waves played by name, with per-item copy caps
// and looping, on whatever audio device the backend provides.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct Wave {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;  // mono
  double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

// The sound card as the sound list sees it. Volumes are hundredths of a
// decibel: 0 is full level, -1000 is 10 dB quieter.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int addWave(const Wave& wave) = 0;                  // returns a wave id
  virtual int startVoice(int wave, int volume, bool loop) = 0;  // returns a voice id, -1 if none free
  virtual void restartVoice(int voice, int volume) = 0;         // from the start, same wave
  virtual void stopVoice(int voice) = 0;
  virtual bool voicePlaying(int voice) const = 0;
};

// Where an item's wave comes from: asked the first time the item plays, so
// a sound never played is never made.
using WaveSource = std::function<const Wave&()>;

struct SoundItem {
  std::string name;
  bool looped = false;
  int maxPlayingCount = 0;  // 0: as many copies as are asked for
  int volume = 0;
  WaveSource source;
  int wave = -1;            // the device's id, once the item has played
  std::vector<int> copies;  // voice ids, oldest first
};

class SoundList {
 public:
  explicit SoundList(AudioDevice& device) : device_(&device) {}

  // The source must outlive the list.
  void add(std::string name, WaveSource source, bool looped, int maxPlayingCount);
  int count() const { return int(items_.size()); }
  SoundItem* find(std::string_view name);  // without regard to case; nullptr if absent
  const SoundItem& operator[](int index) const { return items_.at(index); }

  // Sets the item's volume, then plays it without waiting. Unknown names do nothing.
  void play(std::string_view name, int volume);
  // Stops every playing copy of the item.
  void stop(std::string_view name);
  int playingCopies(std::string_view name);

  // Every name played, in order (for state dumps and tests).
  const std::vector<std::string>& played() const { return played_; }

 private:
  AudioDevice* device_;
  std::vector<SoundItem> items_;
  std::vector<std::string> played_;
};

}  // namespace vx
