/*
 * Tests SoundList against a HeadlessAudio whose clock is a plain counter the test sets. Items are
 * added with a wave source, a loop flag and a copy cap. play finds them without regard to case,
 * loads the wave on first use, and then reuses an idle copy, adds a voice or restarts the oldest
 * copy. Voice numbers come from the item's copies list and are read back through the device to
 * check start times, volume and looping.
 */
#include "platform/sound_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless_audio.h"

namespace vx {
namespace {

// At 1000 samples a second a wave's length in samples is its length in ms.
WaveSource silenceOf(int ms) {
  Wave wave;
  wave.sampleRate = 1000;
  wave.samples.assign(std::size_t(ms), 0);
  // The lambda holds its own copy of the wave, so the reference it returns stays valid for as long
  // as the source is kept.
  return [wave]() -> const Wave& { return wave; };
}

class SoundListTest : public ::testing::Test {
 protected:
  SoundListTest() {
    // Phaser lasts 1000 ms with a cap of 3 copies, Photonsnd lasts 500 ms with cap 0, which the
    // tests treat as uncapped, and tractor lasts 200 ms and is looped.
    sounds.add("Phaser", silenceOf(1000), false, 3);
    sounds.add("Photonsnd", silenceOf(500), false, 0);
    sounds.add("tractor", silenceOf(200), true, 0);
  }

  std::uint64_t startOf(int voice) const { return audio.voice(voice)->startMs; }

  std::uint64_t now = 0;
  // The device's clock reads now, so tests move time by assigning it; audio is declared before
  // sounds because members are built in declaration order and sounds is built from it.
  HeadlessAudio audio{[this] { return now; }};
  SoundList sounds{audio};
};

TEST_F(SoundListTest, FindsNamesWithoutRegardToCase) {
  for (const auto& [asked, stored] : std::vector<std::pair<std::string, std::string>>{
           {"photonsnd", "Photonsnd"}, {"PHASER", "Phaser"}, {"Tractor", "tractor"}, {"tractor", "tractor"}}) {
    const SoundItem* item = sounds.find(asked);
    ASSERT_NE(item, nullptr) << asked;
    EXPECT_EQ(item->name, stored);
  }
  EXPECT_EQ(sounds.find("Phase"), nullptr);
  EXPECT_EQ(sounds.find("Phasers"), nullptr);
  EXPECT_EQ(sounds.find(""), nullptr);
}

TEST_F(SoundListTest, CappedItemRestartsItsOldestCopyWhenAllAreBusy) {
  // Three plays 10 ms apart start copies at 0, 10 and 20 ms and leave now at 30.
  for (int request = 0; request < 3; ++request, now += 10) sounds.play("Phaser", 0);
  EXPECT_EQ(sounds.playingCopies("Phaser"), 3);
  const std::vector<int> firstThree = sounds.find("Phaser")->copies;

  sounds.play("phaser", -300);  // at 30 ms, with all three still sounding

  EXPECT_EQ(audio.voiceCount(), 3);
  EXPECT_EQ(sounds.playingCopies("Phaser"), 3);
  // The oldest copy, started at 0, is the one restarted at 30 with the new volume, and the second
  // keeps its start at 10.
  EXPECT_EQ(startOf(firstThree[0]), 30u);
  EXPECT_EQ(startOf(firstThree[1]), 10u);
  EXPECT_EQ(audio.voice(firstThree[0])->volume, -300);
  // The restarted copy moves to the back of copies, which keeps the list ordered oldest first.
  EXPECT_EQ(sounds.find("Phaser")->copies, (std::vector<int>{firstThree[1], firstThree[2], firstThree[0]}));

  sounds.play("Phaser", 0);  // the next oldest gives way next time
  EXPECT_EQ(startOf(firstThree[1]), 30u);
}

TEST_F(SoundListTest, UncappedItemAddsCopiesWhileBusyAndReusesThemOnceIdle) {
  for (int request = 0; request < 3; ++request) sounds.play("Photonsnd", 0);
  EXPECT_EQ(sounds.playingCopies("Photonsnd"), 3);

  // Copies started at 0 last 500 ms, so they still play at 499 and have ended at 500.
  now = 499;
  EXPECT_EQ(sounds.playingCopies("Photonsnd"), 3);
  now = 500;
  EXPECT_EQ(sounds.playingCopies("Photonsnd"), 0);

  sounds.play("Photonsnd", 0);
  sounds.play("Photonsnd", 0);
  // The two new plays reuse idle copies, so no voice is added to the three already made.
  EXPECT_EQ(audio.voiceCount(), 3);
  EXPECT_EQ(sounds.playingCopies("Photonsnd"), 2);
}

TEST_F(SoundListTest, LoopedItemPlaysUntilStoppedAndStartsOverWhenAskedAgain) {
  sounds.play("tractor", 0);
  now = 60'000;
  EXPECT_EQ(sounds.playingCopies("tractor"), 1);

  // Asking for a looped item that is already playing restarts its one voice at the current time
  // instead of adding a second.
  sounds.play("tractor", -100);
  EXPECT_EQ(audio.voiceCount(), 1);
  EXPECT_EQ(startOf(0), 60'000u);
  EXPECT_TRUE(audio.voice(0)->loop);

  sounds.stop("TRACTOR");
  EXPECT_EQ(sounds.playingCopies("tractor"), 0);
  // After stop, the next play reuses the looped item's single voice.
  sounds.play("tractor", 0);
  EXPECT_EQ(audio.voiceCount(), 1);
  EXPECT_EQ(sounds.playingCopies("tractor"), 1);
}

TEST_F(SoundListTest, StopSilencesEveryCopyAndLeavesOtherItemsAlone) {
  for (int request = 0; request < 3; ++request) sounds.play("Photonsnd", 0);
  sounds.play("Phaser", 0);
  sounds.stop("photonsnd");
  EXPECT_EQ(sounds.playingCopies("Photonsnd"), 0);
  EXPECT_EQ(sounds.playingCopies("Phaser"), 1);
}

TEST_F(SoundListTest, PlayingLogsTheStoredNameAndHandsTheVolumeToTheDevice) {
  sounds.play("PHOTONSND", -1500);
  sounds.play("phaser", 0);
  EXPECT_EQ(sounds.played(), (std::vector<std::string>{"Photonsnd", "Phaser"}));
  // The item keeps the last volume it was played at, as well as handing it to the voice.
  EXPECT_EQ(sounds.find("Photonsnd")->volume, -1500);
  EXPECT_EQ(audio.voice(sounds.find("Photonsnd")->copies.at(0))->volume, -1500);
}

TEST_F(SoundListTest, UnknownNamesDoNothing) {
  sounds.play("Kaboom", 0);
  sounds.stop("Kaboom");
  EXPECT_EQ(sounds.playingCopies("Kaboom"), 0);
  EXPECT_TRUE(sounds.played().empty());
  EXPECT_EQ(audio.voiceCount(), 0);
}

TEST(SoundList, AsksForAnItemsWaveOnceAtItsFirstPlay) {
  HeadlessAudio audio([] { return std::uint64_t(0); });
  SoundList sounds(audio);
  const Wave wave{1000, std::vector<std::int16_t>(10)};
  int asked = 0;
  // The comma operator counts each call and then returns the wave, so asked records how often the
  // source is consulted.
  sounds.add("Beep", [&]() -> const Wave& { return ++asked, wave; }, false, 0);
  // Stopping an item that was never played does not load its wave.
  sounds.stop("Beep");
  EXPECT_EQ(asked, 0);
  sounds.play("Beep", 0);
  sounds.play("Beep", 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(audio.voiceCount(), 2);
}

TEST(HeadlessAudio, IgnoresUnknownWavesAndVoices) {
  HeadlessAudio audio([] { return std::uint64_t(0); });
  // startVoice answers -1 for a wave the device was never given, and restartVoice and stopVoice on
  // unknown voice numbers leave no voice behind.
  EXPECT_EQ(audio.startVoice(0, 0, false), -1);
  audio.restartVoice(7, 0);
  audio.stopVoice(-1);
  EXPECT_FALSE(audio.voicePlaying(7));
  EXPECT_EQ(audio.voice(7), nullptr);
}

}  // namespace
}  // namespace vx
