/*
 * Writes a short wave through writeWav into a temporary folder, then reads the file back byte by
 * byte. It checks each RIFF header field at its fixed offset and each little-endian sample. It
 * also checks that a path inside a missing folder raises DataError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/data_error.h"
#include "support/temp_dir.h"
#include "platform/wav_file.h"

namespace vx {
namespace {

std::uint32_t littleEndianAt(const std::string& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  // Builds the value from the highest byte down, so the bytes 0x10 0x27 read with size 2 give
  // 0x2710, that is 10000.
  for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[offset + std::size_t(i)]);
  return value;
}

TEST(WavExport, WritesAMonoSixteenBitPcmFileThatStandardToolsRead) {
  const testing::TempDir dir;
  Wave wave;
  wave.sampleRate = 22050;
  wave.samples = {0, 1000, -1000, 32767, -32768};
  writeWav(wave, dir.path() / "beep.wav");

  std::ifstream in(dir.path() / "beep.wav", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(bytes.size(), 44u + 2 * wave.samples.size());
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(littleEndianAt(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(littleEndianAt(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(littleEndianAt(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(littleEndianAt(bytes, 24, 4), 22050u);
  // The byte rate is the sample rate times two bytes per mono sample: 22050 × 2 = 44100.
  EXPECT_EQ(littleEndianAt(bytes, 28, 4), 44100u);
  EXPECT_EQ(littleEndianAt(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  // The data chunk holds five 16-bit samples, 10 bytes.
  EXPECT_EQ(littleEndianAt(bytes, 40, 4), 10u);
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    // The cast brings back the sign, so -1000 stored as 0xFC18 reads as 64536 and returns to
    // -1000.
    EXPECT_EQ(std::int16_t(littleEndianAt(bytes, 44 + 2 * i, 2)), wave.samples[i]) << "sample " << i;
  }
}

TEST(WavExport, ReportsAFileItCannotWrite) {
  const testing::TempDir dir;
  EXPECT_THROW(writeWav(Wave{}, dir.path() / "no such folder" / "beep.wav"), DataError);
}

}  // namespace
}  // namespace vx
