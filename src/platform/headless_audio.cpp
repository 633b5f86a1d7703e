/*
 * Keeps silent voices on a clock supplied at construction. addWave stores only each wave's length
 * in milliseconds, and each voice records when it started, so voicePlaying compares the clock with
 * start plus length. Wave and voice ids are indices into the two vectors and are never reused,
 * since nothing is ever removed.
 */
#include "platform/headless_audio.h"

#include <utility>

namespace vx {

int HeadlessAudio::addWave(const Wave& wave) {
  // A wave with no positive sample rate is taken as 1 Hz, so the division is never by zero; 22050
  // samples at 22050 Hz give 1000 ms.
  const auto rate = std::uint64_t(wave.sampleRate > 0 ? wave.sampleRate : 1);
  waveLengthMs_.push_back(wave.samples.size() * 1000 / rate);
  return int(waveLengthMs_.size()) - 1;
}

int HeadlessAudio::startVoice(int wave, int volume, bool loop) {
  if (wave < 0 || wave >= int(waveLengthMs_.size())) return -1;
  voices_.push_back(Voice{wave, volume, loop, false, nowMs_()});
  return int(voices_.size()) - 1;
}

void HeadlessAudio::restartVoice(int voice, int volume) {
  if (Voice* restarted = find(voice)) {
    restarted->volume = volume;
    restarted->stopped = false;
    restarted->startMs = nowMs_();
  }
}

void HeadlessAudio::stopVoice(int voice) {
  if (Voice* stopped = find(voice)) stopped->stopped = true;
}

bool HeadlessAudio::voicePlaying(int voice) const {
  const Voice* playing = this->voice(voice);
  if (!playing || playing->stopped) return false;
  if (playing->loop) return true;
  // A one-shot voice started at 500 ms with a 1000 ms wave plays while the clock reads below 1500.
  return nowMs_() < playing->startMs + waveLengthMs_[std::size_t(playing->wave)];
}

const HeadlessAudio::Voice* HeadlessAudio::voice(int id) const {
  return id >= 0 && id < voiceCount() ? &voices_[std::size_t(id)] : nullptr;
}

// Reuses the const look-up's bounds check.
HeadlessAudio::Voice* HeadlessAudio::find(int id) { return const_cast<Voice*>(std::as_const(*this).voice(id)); }

}  // namespace vx
