#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_audio.h"

namespace vx {

namespace {

constexpr int kMixRate = 44100;
constexpr int kMixBufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz
constexpr int kMixChannels = 64;        // room for a full battle's overlapping sounds

struct MixerFormat {
  int rate = 0;
  std::uint16_t format = 0;
  int channels = 0;
};

// Mix_QuickLoad_RAW plays bytes as they are, so each wave is converted once
// to exactly the format the mixer runs at.
std::vector<std::uint8_t> convertWave(const Wave& wave, const MixerFormat& mixer) {
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, 1, wave.sampleRate, mixer.format, std::uint8_t(mixer.channels), mixer.rate),
      SDL_FreeAudioStream);
  if (!stream || wave.samples.empty()) return {};
  const int inputBytes = int(wave.samples.size() * sizeof(std::int16_t));
  if (SDL_AudioStreamPut(stream.get(), wave.samples.data(), inputBytes) != 0) return {};
  if (SDL_AudioStreamFlush(stream.get()) != 0) return {};
  std::vector<std::uint8_t> converted(std::size_t(SDL_AudioStreamAvailable(stream.get())));
  const int received = SDL_AudioStreamGet(stream.get(), converted.data(), int(converted.size()));
  converted.resize(std::size_t(std::max(received, 0)));
  return converted;
}

// Hundredths of a decibel to the mixer's 0..128, never louder than full.
int mixerVolume(int volume) {
  const double gain = std::pow(10.0, std::min(volume, 0) / 2000.0);
  return int(std::lround(gain * MIX_MAX_VOLUME));
}

class SdlAudio final : public AudioDevice {
 public:
  explicit SdlAudio(const MixerFormat& mixer) : mixer_(mixer), channelOwner_(std::size_t(kMixChannels), -1) {}

  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    sounds_.clear();  // the chunks go before the mixer that plays them
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int addWave(const Wave& wave) override {
    Sound sound{convertWave(wave, mixer_), {nullptr, Mix_FreeChunk}};
    if (!sound.bytes.empty()) sound.chunk.reset(Mix_QuickLoad_RAW(sound.bytes.data(), std::uint32_t(sound.bytes.size())));
    sounds_.push_back(std::move(sound));  // moving keeps the bytes where the chunk points
    return int(sounds_.size()) - 1;
  }

  int startVoice(int wave, int volume, bool loop) override {
    if (wave < 0 || wave >= int(sounds_.size()) || !sounds_[std::size_t(wave)].chunk) return -1;
    voices_.push_back(Voice{wave, loop, -1});
    const int voice = int(voices_.size()) - 1;
    if (play(voice, volume)) return voice;
    voices_.pop_back();
    return -1;
  }

  void restartVoice(int voice, int volume) override {
    if (voice >= 0 && voice < int(voices_.size())) play(voice, volume);
  }

  void stopVoice(int voice) override {
    if (voicePlaying(voice)) Mix_HaltChannel(voices_[std::size_t(voice)].channel);
  }

  // The voice's channel may have finished and been given to another sound.
  bool voicePlaying(int voice) const override {
    if (voice < 0 || voice >= int(voices_.size())) return false;
    const int channel = voices_[std::size_t(voice)].channel;
    return channel >= 0 && channelOwner_[std::size_t(channel)] == voice && Mix_Playing(channel);
  }

 private:
  struct Sound {
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
  };
  struct Voice {
    int wave = -1;
    bool loop = false;
    int channel = -1;
  };

  // Plays the voice from its start: on its own channel while it still holds
  // it, otherwise on any free one. False when every channel is busy.
  bool play(int voice, int volume) {
    Voice& played = voices_[std::size_t(voice)];
    const int channel = voicePlaying(voice) ? played.channel : Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kMixChannels) return false;
    Mix_Volume(channel, mixerVolume(volume));  // before playing, so no buffer goes out at the old level
    if (Mix_PlayChannel(channel, sounds_[std::size_t(played.wave)].chunk.get(), played.loop ? -1 : 0) < 0) return false;
    played.channel = channel;
    channelOwner_[std::size_t(channel)] = voice;
    return true;
  }

  MixerFormat mixer_;
  std::vector<Sound> sounds_;
  std::vector<Voice> voices_;
  std::vector<int> channelOwner_;  // the voice each channel last played, -1 for none
};

// Without a sound card ALSA prints several lines of its own complaints on
// stderr; the one line we print says enough. So while the mixer opens, ALSA
// (if the machine has it) reports to a handler that drops everything.
class AlsaMute {
 public:
  AlsaMute() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) { setHandler(&ignore); }
  ~AlsaMute() {
    setHandler(nullptr);  // ALSA's own handler again
    if (library_) dlclose(library_);
  }
  AlsaMute(const AlsaMute&) = delete;
  AlsaMute& operator=(const AlsaMute&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  static void ignore(const char*, int, const char*, int, const char*, ...) {}

  void setHandler(Handler handler) const {
    if (!library_) return;
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"))) set(handler);
  }

  void* library_;
};

std::optional<MixerFormat> openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::nullopt;
  if (Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, kMixBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::nullopt;
  }
  MixerFormat mixer;
  Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels);
  Mix_AllocateChannels(kMixChannels);
  return mixer;
}

bool silentDriver() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && std::string(driver) == "dummy";
}

void sayNoSound(const std::string& why) { std::cerr << "vexlor: no audio device, sound is off (" << why << ")\n"; }

std::unique_ptr<AudioDevice> silentDevice() {
  return std::make_unique<HeadlessAudio>([start = std::chrono::steady_clock::now()] {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  });
}

}  // namespace

std::unique_ptr<AudioDevice> makeSdlAudioDevice() {
  const AlsaMute quietAlsa;
  std::optional<MixerFormat> mixer = openMixer();
  if (mixer && silentDriver()) sayNoSound("the silent audio driver was chosen");
  if (mixer) return std::make_unique<SdlAudio>(*mixer);

  // SDL does not fall back to its silent driver by itself; a working mixer on
  // it keeps every sound's timing true even though nothing is heard.
  const std::string problem = SDL_GetError();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  mixer = openMixer();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  sayNoSound(problem);
  if (mixer) return std::make_unique<SdlAudio>(*mixer);
  return silentDevice();
}

}  // namespace vx
