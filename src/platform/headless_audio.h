#pragma once
// The audio device of the headless backend: it plays nothing, but keeps every
// voice's timing on the backend's virtual clock so the game (and its tests)
// see exactly which sounds would be playing.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sound_list.h"

namespace vx {

class HeadlessAudio : public AudioDevice {
 public:
  struct Voice {
    int wave = -1;
    int volume = 0;
    bool loop = false;
    bool stopped = false;
    std::uint64_t startMs = 0;
  };

  explicit HeadlessAudio(std::function<std::uint64_t()> nowMs) : nowMs_(std::move(nowMs)) {}

  int addWave(const Wave& wave) override;
  // Returns -1 for an unknown wave; voices are otherwise unlimited.
  int startVoice(int wave, int volume, bool loop) override;
  void restartVoice(int voice, int volume) override;
  void stopVoice(int voice) override;
  // From its start until start + the wave's length, or until stopped if looped.
  bool voicePlaying(int voice) const override;

  int voiceCount() const { return int(voices_.size()); }
  const Voice* voice(int id) const;  // nullptr for an unknown id

 private:
  Voice* find(int id);

  std::function<std::uint64_t()> nowMs_;
  std::vector<std::uint64_t> waveLengthMs_;
  std::vector<Voice> voices_;
};

}  // namespace vx
