/*
 * Converts 565 rows to 32-bit pixels and stretches 32-bit rows by nearest-neighbour sampling, each
 * with a vector path where the build or processor allows and a scalar loop for the remainder.
 * widenRow uses SSE2 for groups of eight pixels. RowStretch precomputes a source column per target
 * column and, when AVX2 is present at run time and the row is enlarged, splits it into
 * eight-column blocks, one permute each. Streamed stores are used only for aligned output.
 */
#include "platform/wide_rows.h"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VX_EIGHT_WIDE_GATHER 1
#endif

namespace vx {

namespace {

constexpr int kBlock = 8;

bool alignedTo(const void* at, std::uintptr_t bytes) { return (reinterpret_cast<std::uintptr_t>(at) & (bytes - 1)) == 0; }

std::uint32_t widenPixel(Rgb565 p, std::uint32_t opaqueBits) {
  return std::uint32_t(red565(p)) << 16 | std::uint32_t(green565(p)) << 8 | std::uint32_t(blue565(p)) | opaqueBits;
}

#if defined(__SSE2__)
// Channels widen in 16-bit lanes; green-blue and alpha-red halves then
// interleave into whole pixels. Returns how many pixels it did.
template <bool kStreamed>
int widenEights(const Rgb565* in, std::uint32_t* out, int count, std::uint32_t opaqueBits) {
  const __m128i green6 = _mm_set1_epi16(63), blue5 = _mm_set1_epi16(31);
  // Shifted down by 16, the alpha byte lands in the high byte of the alpha-red lane, the same
  // place widenPixel ORs it into.
  const __m128i alpha = _mm_set1_epi16(short(opaqueBits >> 16));
  const auto put = [](std::uint32_t* at, __m128i pixels) {
    if constexpr (kStreamed) {
      _mm_stream_si128(reinterpret_cast<__m128i*>(at), pixels);
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
    }
  };
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    __m128i r = _mm_srli_epi16(p, 11);
    __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), green6);
    __m128i b = _mm_and_si128(p, blue5);
    // Copying the top bits into the freed low bits maps 5-bit 31 to 248 | 7 = 255 and 0 to 0; the
    // 6-bit green uses shifts of 2 and 4.
    r = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_srli_epi16(r, 2));
    g = _mm_or_si128(_mm_slli_epi16(g, 2), _mm_srli_epi16(g, 4));
    b = _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 2));
    const __m128i greenBlue = _mm_or_si128(_mm_slli_epi16(g, 8), b);
    const __m128i alphaRed = _mm_or_si128(r, alpha);
    // Interleaving each green-blue lane with its alpha-red lane gives little-endian pixels with
    // blue in the lowest byte; the low half yields pixels 0-3, the high half pixels 4-7.
    put(out + x, _mm_unpacklo_epi16(greenBlue, alphaRed));
    put(out + x + 4, _mm_unpackhi_epi16(greenBlue, alphaRed));
  }
  return x;
}
#endif

#if defined(VX_EIGHT_WIDE_GATHER)
bool hasEightWideGather() { return __builtin_cpu_supports("avx2"); }

template <bool kStreamed>
__attribute__((target("avx2"))) void gatherBlocks(const std::uint32_t* in, std::uint32_t* out, const int* blockStart,
                                                  const std::int32_t* blockPick, int blocks) {
  for (int b = 0; b < blocks; ++b) {
    const __m256i run = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + blockStart[b]));
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blockPick + b * kBlock));
    __m256i* at = reinterpret_cast<__m256i*>(out + b * kBlock);
    if constexpr (kStreamed) {
      _mm256_stream_si256(at, _mm256_permutevar8x32_epi32(run, pick));
    } else {
      _mm256_storeu_si256(at, _mm256_permutevar8x32_epi32(run, pick));
    }
  }
}
#endif

}  // namespace

void widenRow(const Rgb565* in, std::uint32_t* out, int count, std::uint32_t opaqueBits, RowStore store) {
  int x = 0;
#if defined(__SSE2__)
  x = store == RowStore::Streamed && alignedTo(out, 16) ? widenEights<true>(in, out, count, opaqueBits)
                                                         : widenEights<false>(in, out, count, opaqueBits);
#endif
  for (; x < count; ++x) out[x] = widenPixel(in[x], opaqueBits);
}

void finishStreamedRows() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

std::vector<int> RowStretch::sampleMap(int sourceSize, int targetSize) {
  std::vector<int> map(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    // Samples each target centre scaled back to the source and floored: 4 source columns to 10
    // targets give 0,0,1,1,1,2,2,3,3,3. 64-bit products keep large sizes from overflowing.
    map[std::size_t(i)] = int((std::int64_t(2 * i + 1) * sourceSize) / (std::int64_t(2) * targetSize));
  }
  return map;
}

RowStretch::RowStretch(int sourceWidth, int targetWidth)
    : sourceWidth_(sourceWidth), column_(sampleMap(sourceWidth, targetWidth)) {
#if defined(VX_EIGHT_WIDE_GATHER)
  // Without AVX2 the block vectors stay empty, and apply does every column in its scalar loop.
  if (!hasEightWideGather()) return;
  std::vector<int> starts;
  std::vector<std::int32_t> picks;
  for (int first = 0; first + kBlock <= targetWidth; first += kBlock) {
    const int start = column_[std::size_t(first)];
    // A block's eight columns must fit in one eight-pixel load from its start; a single block that
    // fails leaves both vectors empty for the whole row.
    if (column_[std::size_t(first + kBlock - 1)] - start >= kBlock) return;  // shrinking: columns too far apart
    starts.push_back(start);
    for (int i = 0; i < kBlock; ++i) picks.push_back(column_[std::size_t(first + i)] - start);
  }
  blockStart_ = std::move(starts);
  blockPick_ = std::move(picks);
#endif
}

void RowStretch::apply(const std::uint32_t* in, std::uint32_t* out, RowStore store) const {
  const int blocks = int(blockStart_.size());
#if defined(VX_EIGHT_WIDE_GATHER)
  // The 256-bit streaming store needs 32-byte alignment, and each block advances out by exactly 32
  // bytes.
  if (store == RowStore::Streamed && alignedTo(out, 32)) {
    gatherBlocks<true>(in, out, blockStart_.data(), blockPick_.data(), blocks);
  } else {
    gatherBlocks<false>(in, out, blockStart_.data(), blockPick_.data(), blocks);
  }
#endif
  const int* column = column_.data();
  // The tail starts after the gathered blocks: every column when there are no blocks, otherwise
  // the last targetWidth % 8.
  for (int x = blocks * kBlock; x < targetWidth(); ++x) out[x] = in[column[x]];
}

}  // namespace vx
