// Bit sets over the draws of a run (bit t for draw t) and the bit-sliced
// adders the counting kernels share: the hits of a game in every draw at
// once are the sum of its numbers' sets, added as bit planes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "evaluate/machine_path.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// 64 draws a word, whole blocks of four words (what one AVX2 register
// holds); bits beyond the draws stay 0.
constexpr int kDrawBlockWords = 4;
constexpr int DrawWordsFor(int draws) {
  return (draws + 64 * kDrawBlockWords - 1) / (64 * kDrawBlockWords) * kDrawBlockWords;
}

// A block of words of draws, one per lane: one AVX2 register on that path.
using DrawBlock = std::uint64_t __attribute__((vector_size(8 * kDrawBlockWords)));

template <int kWords>
struct alignas(32) BitsOverDraws {
  std::array<std::uint64_t, kWords> word{};
};

template <int kWords>
void SetDrawBit(BitsOverDraws<kWords>& bits, std::size_t slot) {
  bits.word[slot / 64] |= std::uint64_t{1} << (slot % 64);
}

// The sum of six one-bit values per bit position as three bit planes
// (four, two, one). Bits is a machine word or a vector of them; both take
// the same operators.
template <typename Bits>
struct SumPlanes {
  Bits four, two, one;
};

template <typename Bits>
[[gnu::always_inline]] inline SumPlanes<Bits> SumOfSix(const Bits (&in)[6]) {
  const Bits ab = in[0] ^ in[1];
  const Bits s1 = ab ^ in[2];
  const Bits c1 = (in[0] & in[1]) | (ab & in[2]);
  const Bits de = in[3] ^ in[4];
  const Bits s2 = de ^ in[5];
  const Bits c2 = (in[3] & in[4]) | (de & in[5]);
  const Bits one = s1 ^ s2;
  const Bits c3 = s1 & s2;
  const Bits c12 = c1 ^ c2;
  const Bits two = c12 ^ c3;
  const Bits four = (c1 & c2) | (c12 & c3);
  return {four, two, one};
}

// Adds one one-bit value per bit position to a running sum of three bit
// planes; the sum must stay below 8.
template <typename Bits>
[[gnu::always_inline]] inline void AddToPlanes(SumPlanes<Bits>& sum, const Bits& in) {
  const Bits carry = sum.one & in;
  sum.one ^= in;
  sum.four |= sum.two & carry;
  sum.two ^= carry;
}

#if defined(__x86_64__)
// An AVX2 register as a vector of its own: __m256i carries an attribute
// that a template argument drops.
typedef long long Avx2Bits __attribute__((vector_size(32)));

// The set bits of each byte: a table lookup for each half byte.
KUGELFIX_TARGET_AVX2 inline __m256i ByteCounts(__m256i v) {
  const __m256i nibbleBits = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,  //
                                              0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i lowNibbles = _mm256_set1_epi8(0x0F);
  return _mm256_add_epi8(_mm256_shuffle_epi8(nibbleBits, v & lowNibbles),
                         _mm256_shuffle_epi8(nibbleBits, _mm256_srli_epi16(v, 4) & lowNibbles));
}

KUGELFIX_TARGET_AVX2 inline std::int64_t Total(__m256i v) {
  return _mm256_extract_epi64(v, 0) + _mm256_extract_epi64(v, 1) + _mm256_extract_epi64(v, 2) +
         _mm256_extract_epi64(v, 3);
}

#endif
