// Bit sets over the draws of a run (bit t for draw t) and the bit-sliced
// adders the counting kernels share: the hits of a game in every draw at
// once are the sum of its numbers' sets, added as bit planes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
  const Bits c3 = s1 & s2;
  const Bits c12 = c1 ^ c2;
  return {(c1 & c2) | (c12 & c3), c12 ^ c3, s1 ^ s2};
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
