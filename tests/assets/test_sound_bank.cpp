/*
 * Checks the built-in sounds that are synthesised at runtime. synthesiseBuiltInSounds yields a
 * list that is compared in order, entry by entry, with kExpected for name, loop flag, play limit,
 * length and level. The tractor loop is also checked for a smooth wrap from its end to its start.
 * WaveRecorder stands in for the audio backend. It shows that addBuiltInSounds registers the
 * sounds without making any wave until each one first plays, and that it makes the same samples as
 * a fresh synthesis.
 */
#include "assets/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "platform/headless_audio.h"

namespace vx {
namespace {

// One row per sound, in the order the synthesiser must produce them; a maxPlayingCount of 0 is
// compared as it stands.
struct ExpectedSound {
  std::string_view name;
  bool looped;
  int maxPlayingCount;
  double seconds;  // the role's nominal length
};

constexpr ExpectedSound kExpected[] = {
    {"Photonsnd", false, 0, 0.8},     {"Phaser", false, 3, 1.5},         {"Rdisruptor", false, 0, 1.2},
    {"Kdisruptor", false, 0, 1.2},    {"Cbeam", false, 0, 1.5},          {"Bbeam", false, 0, 1.3},
    {"Dbeam", false, 0, 1.2},         {"Pulse", false, 0, 0.25},         {"HitShield", false, 0, 0.5},
    {"HitArmour", false, 0, 0.5},     {"HitHull", false, 0, 0.6},        {"tractor", true, 0, 2.0},
    {"Exploze", false, 0, 2.5},       {"Beep", false, 0, 0.08},          {"Notavailable", false, 0, 0.35},
    {"Confirm", false, 0, 0.35},      {"Back", false, 0, 0.3},           {"CloakEngaged", false, 0, 1.0},
    {"CloakDisengaged", false, 0, 1.0}, {"WarpIn", false, 2, 1.5},       {"WarpOut", false, 1, 1.5},
    {"SensorSweep", false, 1, 1.5},
};

constexpr int kFullScale = 32767;
constexpr int kLoudestAllowed = 29500;  // about -0.9 dBFS: headroom for the mixer
constexpr int kQuietestPeak = 23000;    // about -3 dBFS: nothing left unnormalised
constexpr int kEdgeLimit = 200;         // a one-shot starts and ends near silence, so no click

int peakOf(const Wave& wave) {
  int peak = 0;
  // Each sample is widened to int before abs, so -32768 gives 32768 instead of overflowing.
  for (std::int16_t sample : wave.samples) peak = std::max(peak, std::abs(int(sample)));
  return peak;
}

double dcOffsetOf(const Wave& wave) {
  const double sum = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0);
  // Mean sample value as a fraction of full scale; dividing by the size needs a non-empty wave,
  // which the test asserts before calling this.
  return sum / double(wave.samples.size()) / kFullScale;
}

TEST(SoundBank, HoldsEverySoundWithItsPlayRulesAndACleanNormalisedWave) {
  const std::vector<BuiltInSound> sounds = synthesiseBuiltInSounds();
  ASSERT_EQ(sounds.size(), std::size(kExpected));
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const BuiltInSound& sound = sounds[i];
    const ExpectedSound& expected = kExpected[i];
    SCOPED_TRACE(std::string(expected.name));
    EXPECT_EQ(sound.name, expected.name);
    EXPECT_EQ(sound.looped, expected.looped);
    EXPECT_EQ(sound.maxPlayingCount, expected.maxPlayingCount);
    ASSERT_FALSE(sound.wave.samples.empty());
    // The length may miss by a quarter either way: Phaser, at a nominal 1.5 s, passes anywhere
    // from 1.125 s to 1.875 s.
    EXPECT_NEAR(sound.wave.seconds(), expected.seconds, 0.25 * expected.seconds);
    EXPECT_LE(peakOf(sound.wave), kLoudestAllowed);
    EXPECT_GE(peakOf(sound.wave), kQuietestPeak);
    EXPECT_LT(std::abs(dcOffsetOf(sound.wave)), 0.002);
    // Looped sounds are exempt from the edge limit because their ends join each other rather than
    // silence.
    if (!sound.looped) {
      EXPECT_LE(std::abs(sound.wave.samples.front()), kEdgeLimit);
      EXPECT_LE(std::abs(sound.wave.samples.back()), kEdgeLimit);
    }
  }
}

TEST(SoundBank, TractorLoopRunsSeamlesslyFromItsEndIntoItsStart) {
  const std::vector<BuiltInSound> sounds = synthesiseBuiltInSounds();
  const auto tractor = std::ranges::find(sounds, std::string_view("tractor"), &BuiltInSound::name);
  ASSERT_NE(tractor, sounds.end());
  const std::vector<std::int16_t>& samples = tractor->wave.samples;

  int largestStep = 0;
  // The largest jump between neighbouring samples sets the scale for both wrap checks below.
  for (std::size_t i = 1; i < samples.size(); ++i) largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  EXPECT_EQ(samples.front(), 0);
  // The step from the last sample back to the first may be no bigger than any step inside the
  // wave.
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
  // The wrap continues the wave's slope, as inside a period, rather than jumping.
  const int slopeBefore = samples.back() - samples[samples.size() - 2];
  const int slopeAfter = samples[1] - samples.front();
  // The tolerance is a tenth of the largest step, rounded down by integer division.
  EXPECT_NEAR(slopeAfter, slopeBefore, largestStep / 10);
}

// Registers the waves it is given, so a test can see what the list received.
class WaveRecorder : public HeadlessAudio {
 public:
  // The base class is given a callable that always returns 0.
  WaveRecorder() : HeadlessAudio([] { return std::uint64_t(0); }) {}
  int addWave(const Wave& wave) override {
    // The samples are copied before being passed on, so waves holds them in the order the base
    // received them.
    waves.push_back(wave.samples);
    return HeadlessAudio::addWave(wave);
  }
  std::vector<std::vector<std::int16_t>> waves;
};

TEST(SoundBank, FillsTheSoundListWithTheSameSoundsOnEveryRunMakingEachAtItsFirstPlay) {
  WaveRecorder audio;
  SoundList list(audio);
  OnceCache<Wave> waves;
  addBuiltInSounds(list, waves);
  // Adding only registers the sounds, so the recorder must still be empty; the OnceCache makes
  // each wave when it first plays.
  EXPECT_TRUE(audio.waves.empty()) << "a sound was made before anything played";
  const std::vector<BuiltInSound> again = synthesiseBuiltInSounds();

  ASSERT_EQ(list.count(), int(again.size()));
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(std::string(again[i].name));
    const SoundItem* item = list.find(again[i].name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->looped, again[i].looped);
    EXPECT_EQ(item->maxPlayingCount, again[i].maxPlayingCount);
    // Playing forces the wave to be made. The recorded samples are then looked up by the item's
    // wave handle, which assumes handles count up from 0 in the order the waves were added, and
    // they must match a fresh synthesis.
    list.play(again[i].name, 0);
    EXPECT_EQ(audio.waves.at(std::size_t(item->wave)), again[i].wave.samples);
  }
}

}  // namespace
}  // namespace vx
