#include "evaluate/bit_sliced_games.h"

#include <bit>

namespace {

// Per class the draws counted; five and three count with and without ZZ.
struct Tally {
  GameCount six = 0, five = 0, fiveZZ = 0, four = 0, three = 0, threeZZ = 0;
};

void AddTally(WinCounts& wins, bool saturday, const Tally& tally) {
  wins.six += tally.six;
  wins.fivePlusZZ += tally.fiveZZ;
  wins.five += tally.five - tally.fiveZZ;
  wins.four += tally.four;
  if (saturday) {
    wins.threePlusZZ += tally.threeZZ;
    wins.three += tally.three - tally.threeZZ;
  } else {
    wins.three += tally.three;
  }
}

// The classes of six one-bit numbers per bit position from their sum: 6 is
// 110 (7 cannot occur), 5 is 101, 4 is 100 and 3 is 011.
template <typename Bits>
struct Classes {
  Bits six, five, four, three;
};

template <typename Bits>
[[gnu::always_inline]] inline Classes<Bits> ClassesOfSix(const Bits (&in)[6]) {
  const SumPlanes<Bits> sum = SumOfSix(in);
  const Bits fourOrFive = sum.four & ~sum.two;
  return {sum.four & sum.two, fourOrFive & sum.one, fourOrFive & ~sum.one, ~sum.four & sum.two & sum.one};
}

// One word of 64 draws at a time, each class of the game or only five and
// six hits; std::popcount is the processor's instruction where the path has
// it.
template <bool kEveryClass>
[[gnu::always_inline]] inline void CountGameWords(const GameBits& game, int words, Tally& tally) {
  for (std::size_t w = 0; w < static_cast<std::size_t>(words); ++w) {
    std::uint64_t in[6];
    std::uint64_t zz = 0;
    for (std::size_t i = 0; i < 6; ++i) {
      in[i] = game.hits[i]->word[w];
      zz |= game.zz[i]->word[w];
    }
    const Classes<std::uint64_t> classes = ClassesOfSix(in);
    tally.six += std::popcount(classes.six);
    tally.five += std::popcount(classes.five);
    tally.fiveZZ += std::popcount(classes.five & zz);
    if (!kEveryClass) continue;
    tally.four += std::popcount(classes.four);
    tally.three += std::popcount(classes.three);
    tally.threeZZ += std::popcount(classes.three & zz);
  }
}

[[gnu::always_inline]] inline void CountWords(std::span<const GameBits> games, int words, Tally& tally) {
  for (const GameBits& game : games) CountGameWords<true>(game, words, tally);
}

void CountOn(BaselinePath, std::span<const GameBits> games, int words, Tally& tally) {
  CountWords(games, words, tally);
}

KUGELFIX_TARGET_POPCNT void CountOn(PopcntPath, std::span<const GameBits> games, int words, Tally& tally) {
  CountWords(games, words, tally);
}

#if defined(__x86_64__)
KUGELFIX_TARGET_AVX2 void CountFiveAndSix(const GameBits& game, int words, Tally& tally) {
  CountGameWords<false>(game, words, tally);
}

// Four words at a time in AVX2 registers, the classes counted per byte and
// summed once per game. Five and six hits are rare: the blocks only note
// whether a game has any, and such a game is counted for them once more,
// word by word.
KUGELFIX_TARGET_AVX2 void CountOn(Avx2Path, std::span<const GameBits> games, int words, Tally& tally) {
  // A byte gains at most 8 per block of four words, and a game has at most
  // kDrawWords / 4 blocks, so the byte sums of a game stay below 256.
  static_assert(kDrawWords / 4 * 8 < 256);
  const __m256i zero = _mm256_setzero_si256();
  __m256i sums[3] = {zero, zero, zero};
  for (const GameBits& game : games) {
    __m256i bytes[3] = {zero, zero, zero};
    Avx2Bits fiveOrSix = zero;
    for (std::size_t w = 0; w < static_cast<std::size_t>(words); w += 4) {
      Avx2Bits in[6];
      Avx2Bits zz = zero;
      for (std::size_t i = 0; i < 6; ++i) {
        in[i] = _mm256_load_si256(reinterpret_cast<const __m256i*>(&game.hits[i]->word[w]));
        zz |= _mm256_load_si256(reinterpret_cast<const __m256i*>(&game.zz[i]->word[w]));
      }
      const Classes<Avx2Bits> classes = ClassesOfSix(in);
      fiveOrSix |= classes.six | classes.five;
      bytes[0] = _mm256_add_epi8(bytes[0], ByteCounts(classes.four));
      bytes[1] = _mm256_add_epi8(bytes[1], ByteCounts(classes.three));
      bytes[2] = _mm256_add_epi8(bytes[2], ByteCounts(classes.three & zz));
    }
    for (std::size_t c = 0; c < 3; ++c) sums[c] = _mm256_add_epi64(sums[c], _mm256_sad_epu8(bytes[c], zero));
    if (!_mm256_testz_si256(fiveOrSix, fiveOrSix)) CountFiveAndSix(game, words, tally);
  }
  tally.four += Total(sums[0]);
  tally.three += Total(sums[1]);
  tally.threeZZ += Total(sums[2]);
}
#else
// Without AVX2 the path runs the baseline.
void CountOn(Avx2Path, std::span<const GameBits> games, int words, Tally& tally) { CountWords(games, words, tally); }
#endif

}  // namespace

void CountGameBits(std::span<const GameBits> games, int words, bool saturday, WinCounts& wins, MachinePath path) {
  Tally tally;
  OnMachinePath(path, [&](auto tag) { CountOn(tag, games, words, tally); });
  AddTally(wins, saturday, tally);
}
