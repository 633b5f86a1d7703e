/*
 * Serialises a mono 16-bit wave as a 44-byte RIFF/WAVE header followed by its samples, then hands
 * the bytes to the atomic file writer.
 */
#include "platform/wav_file.h"

#include <cstdint>
#include <string>

#include "platform/whole_file.h"

namespace vx {

namespace {

// RIFF is little-endian whatever the machine is.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Emits the low byte first: 0x1234 with two bytes gives 0x34, then 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

std::string wavBytes(const Wave& wave) {
  constexpr std::uint32_t kBytesPerSample = 2;
  constexpr std::uint32_t kHeaderBytes = 44;
  const auto dataBytes = std::uint32_t(wave.samples.size()) * kBytesPerSample;
  const auto rate = std::uint32_t(wave.sampleRate);

  std::string out = "RIFF";
  out.reserve(kHeaderBytes + dataBytes);
  // The RIFF size counts everything after this field, which is 36 header bytes plus the data: 1000
  // samples give 36 + 2000 = 2036.
  putLittleEndian(out, kHeaderBytes - 8 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittleEndian(out, 16, 4);                      // format chunk size
  putLittleEndian(out, 1, 2);                       // PCM
  putLittleEndian(out, 1, 2);                       // mono
  putLittleEndian(out, rate, 4);                    // samples per second
  putLittleEndian(out, rate * kBytesPerSample, 4);  // bytes per second
  putLittleEndian(out, kBytesPerSample, 2);         // block alignment
  putLittleEndian(out, 8 * kBytesPerSample, 2);     // bits per sample
  out += "data";
  putLittleEndian(out, dataBytes, 4);
  // The cast keeps the two's-complement bit pattern, so -1 is written as FF FF.
  for (std::int16_t sample : wave.samples) putLittleEndian(out, std::uint16_t(sample), 2);
  return out;
}

}  // namespace

void writeWav(const Wave& wave, const std::filesystem::path& file) { writeFileAtomically(file, wavBytes(wave)); }

}  // namespace vx
