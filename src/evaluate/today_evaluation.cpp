#include "evaluate/today_evaluation.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "evaluate/target_draws.h"
#include "evaluate/vew_evaluation.h"
#include "evaluate/vollsystem_evaluation.h"
#include "evaluate/win_class_table.h"
#include "platform/runtime_error.h"

namespace {

// What the counting of one line adds to the result.
struct Tally {
  std::array<GameCount, kTodayClasses> classes{};
  std::int64_t winCents = 0;
  GameCount withoutQuota = 0;
};

// games winning fields of the class on the draw: counted, and valued where
// the draw counts money (the plain rule).
void AddWin(Tally& tally, const TodayTargets& targets, std::size_t slot, int todayClass, GameCount games) {
  tally.classes[static_cast<std::size_t>(todayClass - 1)] += games;
  const DatedDraw& draw = targets.draws[slot];
  if (!CountsMoney(draw.date)) return;
  const std::int64_t payout = TodayPayoutCents(draw, todayClass);
  if (payout == kNoQuota) {
    tally.withoutQuota += games;
  } else {
    tally.winCents += payout * games;
  }
}

// The line's fields into the counters and the stake, then what it won.
void AddLine(TodayResult& result, const TodayTargets& targets, GameCount games, const Tally& tally) {
  if (result.lines == 0) result.stakeCents += targets.ticket.feeCents * targets.moneyDraws;
  ++result.lines;
  result.games += games;
  result.stakeCents += games * targets.priceSumCents;
  for (std::size_t c = 0; c < kTodayClasses; ++c) result.classes[c] += tally.classes[c];
  result.winCents += tally.winCents;
  result.withoutQuota += tally.withoutQuota;
}

// The hits of a game in a draw are how many of these sets hold it; a set may
// stand more than once, the empty set drawn[0] adds nothing.
using GameSets = std::array<const DatedDrawBits*, 6>;

const DatedDrawBits& SetOf(const TodayTargets& targets, int number) {
  return targets.drawn[IsLottoNumber(number) ? static_cast<std::size_t>(number) : 0];
}

// The class (1..9, 0 none) of hits 0..7, the Superzahl not matching or matching.
constexpr auto kClassOf = [] {
  std::array<std::array<int, 2>, 8> classOf{};
  for (int hits = 0; hits < 8; ++hits) {
    for (int superzahl = 0; superzahl < 2; ++superzahl) {
      classOf[static_cast<std::size_t>(hits)][static_cast<std::size_t>(superzahl)] = TodayClass(hits, superzahl == 1);
    }
  }
  return classOf;
}();

std::size_t ClassIndex(int hits, bool superzahl) {
  return static_cast<std::size_t>(kClassOf[static_cast<std::size_t>(hits)][superzahl ? 1 : 0] - 1);
}

// The money the kernels add up while they count.
struct Money {
  std::int64_t winCents = 0;
  GameCount withoutQuota = 0;
};

// games fields won on a draw counted with money: valued, or "ohne Quote".
[[gnu::always_inline]] inline void AddPayout(Money& money, std::int64_t payout, GameCount games) {
  const bool none = payout == kNoQuota;
  money.withoutQuota += none ? games : 0;
  money.winCents += none ? 0 : payout * games;
}

// The kernels are one body for each kind of Bits: a machine word of 64
// draws (baseline and popcnt paths) or an AVX2 register of a block of four
// words (AVX2 path).
template <typename Bits>
constexpr std::size_t kWordsOf = sizeof(Bits) / sizeof(std::uint64_t);

// The draws of the bits from the word on; an out parameter, as a vector
// returned from a function of the baseline would change its calling ABI.
template <typename Bits>
[[gnu::always_inline]] inline void Load(Bits& loaded, const DatedDrawBits& bits, std::size_t word) {
  std::memcpy(&loaded, &bits.word[word], sizeof loaded);
}

[[gnu::always_inline]] inline bool Any(std::uint64_t bits) { return bits != 0; }

// Counters of the set bits of masks: by popcount for machine words.
template <std::size_t kCounts>
struct WordCounts {
  std::array<GameCount, kCounts> total{};

  [[gnu::always_inline]] void Add(std::size_t counter, std::uint64_t bits) { total[counter] += std::popcount(bits); }
  [[gnu::always_inline]] void Flush() {}
  GameCount Total(std::size_t counter) const { return total[counter]; }
};

template <typename Bits, std::size_t kCounts>
struct CountsOf {
  using Type = WordCounts<kCounts>;
};

#if defined(__x86_64__)
KUGELFIX_TARGET_AVX2 inline bool Any(const Avx2Bits& bits) { return !_mm256_testz_si256(bits, bits); }

// For AVX2 registers: per byte, summed into 64-bit lanes by Flush. A byte
// gains at most 8 per block, so Flush must come every kFlushBlocks blocks.
template <std::size_t kCounts>
struct Avx2Counts {
  Avx2Bits bytes[kCounts] = {};
  Avx2Bits sums[kCounts] = {};

  KUGELFIX_TARGET_AVX2 void Add(std::size_t counter, const Avx2Bits& bits) {
    bytes[counter] = _mm256_add_epi8(bytes[counter], ByteCounts(bits));
  }
  KUGELFIX_TARGET_AVX2 void Flush() {
    for (std::size_t c = 0; c < kCounts; ++c) {
      sums[c] = _mm256_add_epi64(sums[c], _mm256_sad_epu8(bytes[c], _mm256_setzero_si256()));
      bytes[c] = Avx2Bits{};
    }
  }
  KUGELFIX_TARGET_AVX2 GameCount Total(std::size_t counter) const { return ::Total(sums[counter]); }
};

template <std::size_t kCounts>
struct CountsOf<Avx2Bits, kCounts> {
  using Type = Avx2Counts<kCounts>;
};
#endif
constexpr std::size_t kFlushBlocks = 31;
static_assert(kFlushBlocks * 8 < 256);

// Calls visit(slot) for each draw of the set.
template <typename Bits, typename Visit>
[[gnu::always_inline]] inline void ForEachDraw(std::size_t word, const Bits& draws, Visit visit) {
  std::uint64_t lanes[kWordsOf<Bits>];
  std::memcpy(lanes, &draws, sizeof draws);
  for (std::size_t lane = 0; lane < kWordsOf<Bits>; ++lane) {
    for (std::uint64_t bits = lanes[lane]; bits != 0; bits &= bits - 1) {
      visit((word + lane) * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
  }
}

// Calls win(slot, hits, superzahl) for each draw of the winners, its hits
// read from the sum's planes.
template <typename Bits, typename Win>
[[gnu::always_inline]] inline void WalkWinners(std::size_t word, const Bits& winners, const SumPlanes<Bits>& sum,
                                               const Bits& sz, Win win) {
  constexpr std::size_t kLanes = kWordsOf<Bits>;
  std::uint64_t lanes[5][kLanes];
  std::memcpy(lanes[0], &winners, sizeof winners);
  std::memcpy(lanes[1], &sum.four, sizeof winners);
  std::memcpy(lanes[2], &sum.two, sizeof winners);
  std::memcpy(lanes[3], &sum.one, sizeof winners);
  std::memcpy(lanes[4], &sz, sizeof winners);
  for (std::size_t lane = 0; lane < kLanes; ++lane) {
    for (std::uint64_t bits = lanes[0][lane]; bits != 0; bits &= bits - 1) {
      const int bit = std::countr_zero(bits);
      const int hits = static_cast<int>((lanes[1][lane] >> bit & 1) << 2 | (lanes[2][lane] >> bit & 1) << 1 |
                                        (lanes[3][lane] >> bit & 1));
      win((word + lane) * 64 + static_cast<std::size_t>(bit), hits, (lanes[4][lane] >> bit & 1) != 0);
    }
  }
}

// Class 9 pays its fixed amount: its draws counted per period, into the
// counters first and first + 1.
template <typename Counts, typename Bits>
[[gnu::always_inline]] inline void CountClass9Periods(Counts& counts, std::size_t first, const Bits& twoSZ,
                                                      const TodayTargets& targets, std::size_t word) {
  for (std::size_t p = 0; p < 2; ++p) {
    Bits period;
    Load(period, targets.class9Period[p], word);
    counts.Add(first + p, twoSZ & period);
  }
}

// What three and four hits win in the draws of the block counted with money
// (about one draw in 55): the first two draws of each word branch-free, as
// most words hold at most two, the others in a loop.
template <typename Bits>
[[gnu::always_inline]] inline void AddThreeAndFour(Money& won, std::size_t word, const Bits& winners, const Bits& four,
                                                   const TodayTargets& targets) {
  constexpr std::size_t kLanes = kWordsOf<Bits>;
  std::uint64_t lanes[kLanes], fours[kLanes];
  std::memcpy(lanes, &winners, sizeof winners);
  std::memcpy(fours, &four, sizeof four);
  const std::int64_t* threePays = targets.hitPayouts[1].data();
  const std::int64_t* fourPays = targets.hitPayouts[2].data();
  for (std::size_t lane = 0; lane < kLanes; ++lane) {
    const std::size_t base = (word + lane) * 64;
    const auto add = [&](std::uint64_t bits) {
      // An empty word reads its last draw (hitPayouts hold whole blocks)
      // and adds nothing.
      const int bit = std::countr_zero(bits | std::uint64_t{1} << 63);
      const std::size_t slot = base + static_cast<std::size_t>(bit);
      const std::int64_t payout = (fours[lane] >> bit & 1) != 0 ? fourPays[slot] : threePays[slot];
      const bool none = payout == kNoQuota;
      const bool any = bits != 0;
      won.withoutQuota += any && none ? 1 : 0;
      won.winCents += any && !none ? payout : 0;
    };
    std::uint64_t bits = lanes[lane];
    add(bits);
    bits &= bits - 1;
    add(bits);
    bits &= bits - 1;
    for (; bits != 0; bits &= bits - 1) add(bits);
  }
}

// The counters of the games' kernel: draws with two hits and the
// Superzahl, three hits, three and the Superzahl, four, four and the
// Superzahl; two hits and the Superzahl in each period of class 9's fixed
// payout.
enum GameCounter : std::size_t {
  kTwoSZ,
  kThree,
  kThreeSZ,
  kFour,
  kFourSZ,
  kTwoSZFixed,
  kGameCounters = kTwoSZFixed + 2
};

// The classes of the games against every draw with their money. Two to four
// hits are counted by their sets' bits; five and six are rare (a draw in
// 50,000), counted draw by draw. Class 9 pays its fixed amount, counted per
// period; three and four hits are valued draw by draw, in the draws counted
// with money.
template <typename Bits>
[[gnu::always_inline]] inline void CountGamesIn(std::span<const GameSets> games, const TodayTargets& targets,
                                                Tally& tally) {
  constexpr std::size_t kStep = kWordsOf<Bits>;
  const auto words = static_cast<std::size_t>(DrawWordsFor(targets.count));
  typename CountsOf<Bits, kGameCounters>::Type counts;
  Money won;  // of three hits and more
  std::size_t blocks = 0;
  for (const GameSets& game : games) {
    for (std::size_t w = 0; w < words; w += kStep) {
      Bits in[6], sz, money;
#pragma GCC unroll 6
      for (std::size_t i = 0; i < 6; ++i) Load(in[i], *game[i], w);
      const SumPlanes<Bits> sum = SumOfSix(in);
      Load(sz, targets.superzahl, w);
      const Bits twoOrThree = ~sum.four & sum.two;
      const Bits twoSZ = twoOrThree & ~sum.one & sz;
      const Bits three = twoOrThree & sum.one;
      const Bits four = sum.four & ~(sum.two | sum.one);
      const Bits fiveOrSix = sum.four & (sum.two | sum.one);
      counts.Add(kTwoSZ, twoSZ);
      counts.Add(kThree, three);
      counts.Add(kThreeSZ, three & sz);
      counts.Add(kFour, four);
      counts.Add(kFourSZ, four & sz);
      if (++blocks == kFlushBlocks) {
        counts.Flush();
        blocks = 0;
      }
      if (Any(fiveOrSix)) {
        WalkWinners(w, fiveOrSix, sum, sz, [&](std::size_t slot, int hits, bool superzahl) {
          ++tally.classes[ClassIndex(hits, superzahl)];
          AddPayout(won, targets.hitPayouts[static_cast<std::size_t>(hits - 2)][slot], 1);
        });
      }
      if (w + kStep <= targets.moneyFirstWord) continue;
      CountClass9Periods(counts, kTwoSZFixed, twoSZ, targets, w);
      Load(money, targets.money, w);
      const Bits winners = (three | four) & money;
      if (Any(winners)) AddThreeAndFour(won, w, winners, four, targets);
    }
  }
  counts.Flush();
  tally.classes[ClassIndex(2, true)] += counts.Total(kTwoSZ);
  tally.classes[ClassIndex(3, true)] += counts.Total(kThreeSZ);
  tally.classes[ClassIndex(3, false)] += counts.Total(kThree) - counts.Total(kThreeSZ);
  tally.classes[ClassIndex(4, true)] += counts.Total(kFourSZ);
  tally.classes[ClassIndex(4, false)] += counts.Total(kFour) - counts.Total(kFourSZ);
  for (std::size_t p = 0; p < 2; ++p) tally.winCents += counts.Total(kTwoSZFixed + p) * kClass9PeriodCents[p];
  tally.winCents += won.winCents;
  tally.withoutQuota += won.withoutQuota;
}

void CountGamesOn(BaselinePath, std::span<const GameSets> games, const TodayTargets& targets, Tally& tally) {
  CountGamesIn<std::uint64_t>(games, targets, tally);
}
KUGELFIX_TARGET_POPCNT void CountGamesOn(PopcntPath, std::span<const GameSets> games, const TodayTargets& targets,
                                         Tally& tally) {
  CountGamesIn<std::uint64_t>(games, targets, tally);
}
#if defined(__x86_64__)
[[gnu::flatten]] KUGELFIX_TARGET_AVX2 void CountGamesOn(Avx2Path, std::span<const GameSets> games,
                                                        const TodayTargets& targets, Tally& tally) {
  CountGamesIn<Avx2Bits>(games, targets, tally);
}
#else
void CountGamesOn(Avx2Path, std::span<const GameSets> games, const TodayTargets& targets, Tally& tally) {
  CountGamesIn<std::uint64_t>(games, targets, tally);
}
#endif

void CountGames(std::span<const GameSets> games, const TodayTargets& targets, Tally& tally, MachinePath path) {
  OnMachinePath(path, [&](auto tag) { CountGamesOn(tag, games, targets, tally); });
}

// The bets of a system for a line with hits 0..6: per class, the
// Superzahl not matching or matching; and per number of hits k 0..6 of a bet.
struct VollsystemBets {
  std::array<std::array<std::array<GameCount, kTodayClasses>, 2>, 7> byClass{};
  std::array<std::array<GameCount, 7>, 7> ofHits{};
};

VollsystemBets FormBets(int numberCount) {
  VollsystemBets bets;
  for (int hits = 0; hits <= 6; ++hits) {
    const auto h = static_cast<std::size_t>(hits);
    for (int superzahl = 0; superzahl < 2; ++superzahl) {
      bets.byClass[h][static_cast<std::size_t>(superzahl)] = TodayVollsystemBets(numberCount, hits, superzahl == 1);
    }
    for (int k = 0; k <= hits; ++k) {
      bets.ofHits[h][static_cast<std::size_t>(k)] = Choose(hits, k) * Choose(numberCount - hits, 6 - k);
    }
  }
  return bets;
}

// The bets of every system, formed once.
const VollsystemBets& BetsOf(int numberCount) {
  static const auto kBets = [] {
    std::array<VollsystemBets, kMaxVollsystemNumbers + 1> all{};
    for (int count = 6; count <= kMaxVollsystemNumbers; ++count) all[static_cast<std::size_t>(count)] = FormBets(count);
    return all;
  }();
  return kBets[static_cast<std::size_t>(numberCount)];
}

// The counters of the Vollsystem kernel: draws with two hits and the
// Superzahl, then per hits three to six all draws and those with the
// Superzahl, then two hits and the Superzahl in each period of class 9's
// fixed payout.
enum SituationCounter : std::size_t {
  kHitsTwoSZ,
  kHitsThree,
  kHitsTwoSZFixed = kHitsThree + 8,
  kSituationCounters = kHitsTwoSZFixed + 2
};

// The line's hits in every draw, added up bit-sliced, counted per hits and
// Superzahl case; the money of the draws that count it walked one by one.
template <typename Bits>
[[gnu::always_inline]] inline void CountVollsystemIn(std::span<const int> line, const VollsystemBets& bets,
                                                     const TodayTargets& targets, Tally& tally) {
  constexpr std::size_t kStep = kWordsOf<Bits>;
  const auto words = static_cast<std::size_t>(DrawWordsFor(targets.count));
  typename CountsOf<Bits, kSituationCounters>::Type counts;
  Money won;  // of three hits and more
  std::size_t blocks = 0;
  for (std::size_t w = 0; w < words; w += kStep) {
    SumPlanes<Bits> sum{};
    for (const int number : line) {
      Bits drawn;
      Load(drawn, targets.drawn[static_cast<std::size_t>(number)], w);
      AddToPlanes(sum, drawn);
    }
    Bits sz, money;
    Load(sz, targets.superzahl, w);
    const Bits low = ~sum.four & sum.two;
    const Bits high = sum.four & ~sum.two;
    const Bits twoSZ = low & ~sum.one & sz;
    const Bits byHits[4] = {low & sum.one, high & ~sum.one, high & sum.one, sum.four & sum.two};
    counts.Add(kHitsTwoSZ, twoSZ);
    for (std::size_t h = 0; h < 4; ++h) {
      counts.Add(kHitsThree + 2 * h, byHits[h]);
      counts.Add(kHitsThree + 2 * h + 1, byHits[h] & sz);
    }
    if (++blocks == kFlushBlocks) {
      counts.Flush();
      blocks = 0;
    }
    if (w + kStep <= targets.moneyFirstWord) continue;
    // Two hits win class 9 alone, at its fixed amount.
    CountClass9Periods(counts, kHitsTwoSZFixed, twoSZ, targets, w);
    // With three hits and more, the bets of each number of hits k at what
    // k hits win on the draw, draw by draw.
    Load(money, targets.money, w);
    if (!Any((byHits[0] | sum.four) & money)) continue;
    for (std::size_t h = 0; h < 4; ++h) {
      const std::size_t hits = h + 3;
      ForEachDraw(w, byHits[h] & money, [&](std::size_t slot) {
        for (std::size_t k = 2; k <= hits; ++k) {
          AddPayout(won, targets.hitPayouts[k - 2][slot], bets.ofHits[hits][k]);
        }
      });
    }
  }
  counts.Flush();
  std::array<std::array<GameCount, 2>, 7> draws{};
  draws[2][1] = counts.Total(kHitsTwoSZ);
  for (std::size_t h = 0; h < 4; ++h) {
    draws[h + 3][1] = counts.Total(kHitsThree + 2 * h + 1);
    draws[h + 3][0] = counts.Total(kHitsThree + 2 * h) - draws[h + 3][1];
  }
  for (std::size_t hits = 2; hits <= 6; ++hits) {
    for (std::size_t superzahl = 0; superzahl < 2; ++superzahl) {
      for (std::size_t c = 0; c < kTodayClasses; ++c) {
        tally.classes[c] += bets.byClass[hits][superzahl][c] * draws[hits][superzahl];
      }
    }
  }
  for (std::size_t p = 0; p < 2; ++p) {
    tally.winCents += counts.Total(kHitsTwoSZFixed + p) * bets.ofHits[2][2] * kClass9PeriodCents[p];
  }
  tally.winCents += won.winCents;
  tally.withoutQuota += won.withoutQuota;
}

void CountVollsystemOn(BaselinePath, std::span<const int> line, const VollsystemBets& bets, const TodayTargets& targets,
                       Tally& tally) {
  CountVollsystemIn<std::uint64_t>(line, bets, targets, tally);
}
KUGELFIX_TARGET_POPCNT void CountVollsystemOn(PopcntPath, std::span<const int> line, const VollsystemBets& bets,
                                              const TodayTargets& targets, Tally& tally) {
  CountVollsystemIn<std::uint64_t>(line, bets, targets, tally);
}
#if defined(__x86_64__)
[[gnu::flatten]] KUGELFIX_TARGET_AVX2 void CountVollsystemOn(Avx2Path, std::span<const int> line,
                                                             const VollsystemBets& bets, const TodayTargets& targets,
                                                             Tally& tally) {
  CountVollsystemIn<Avx2Bits>(line, bets, targets, tally);
}
#else
void CountVollsystemOn(Avx2Path, std::span<const int> line, const VollsystemBets& bets, const TodayTargets& targets,
                       Tally& tally) {
  CountVollsystemIn<std::uint64_t>(line, bets, targets, tally);
}
#endif

int VollsystemNumbers(std::span<const int> line) {
  return CheckRange(static_cast<int>(line.size()), 6, kMaxVollsystemNumbers, "AddTodayVollsystemLine");
}

}  // namespace

bool OnTodayDays(DrawDate date, TodayDays days) {
  switch (days) {
    case TodayDays::kWednesday:
      return IsWednesday(date);
    case TodayDays::kSaturday:
      return !IsWednesday(date);
    case TodayDays::kBoth:
      return true;
  }
  return false;
}

void AddTodayDraw(TodayTargets& targets, const DatedDraw& draw) {
  const auto slot = static_cast<std::size_t>(CheckRange(targets.count, 0, kMaxDatedDraws - 1, "TodayTargets"));
  // Six distinct numbers of 1..49: six bits of 1..49 set, else all.
  std::uint64_t numbers = 0;
  for (const int number : draw.draw.numbers) {
    const std::uint64_t bit = IsLottoNumber(number) ? std::uint64_t{1} << number : 0;
    numbers = (numbers & bit) != 0 || bit == 0 ? ~std::uint64_t{0} : numbers | bit;
  }
  CheckRange(std::popcount(numbers), 6, 6, "TodayTargets");
  for (const int number : draw.draw.numbers) SetDrawBit(targets.drawn[static_cast<std::size_t>(number)], slot);
  const bool superzahl = SuperzahlMatches(targets.ticket.superzahl, draw.superzahl);
  if (superzahl) SetDrawBit(targets.superzahl, slot);
  if (constexpr std::size_t kBlockDraws = 64 * kDrawBlockWords; slot % kBlockDraws == 0) {
    for (std::vector<std::int64_t>& payouts : targets.hitPayouts) payouts.resize(slot + kBlockDraws);
  }
  if (CountsMoney(draw.date)) {
    SetDrawBit(targets.money, slot);
    targets.moneyFirstWord = std::min(targets.moneyFirstWord, slot / 64);
    SetDrawBit(targets.class9Period[static_cast<std::size_t>(Class9Period(draw.date))], slot);
    ++targets.moneyDraws;
    targets.priceSumCents += FieldPriceCents(draw.date);
    for (int hits = 2; hits <= 6; ++hits) {
      const int todayClass = TodayClass(hits, superzahl);
      targets.hitPayouts[static_cast<std::size_t>(hits - 2)][slot] =
          todayClass != 0 ? TodayPayoutCents(draw, todayClass) : 0;
    }
  }
  targets.draws.push_back(draw);
  ++targets.count;
}

void AddSelectedDraws(TodayTargets& targets, std::span<const DatedDraw> draws, const TodaySelection& selection) {
  const auto selected = [&](const DatedDraw& draw) {
    return draw.date >= selection.from && draw.date <= selection.to && OnTodayDays(draw.date, selection.days);
  };
  targets.draws.reserve(targets.draws.size() +
                        static_cast<std::size_t>(std::count_if(draws.begin(), draws.end(), selected)));
  for (const DatedDraw& draw : draws) {
    if (selected(draw)) AddTodayDraw(targets, draw);
  }
}

TodayResult StartTodayResult(const TodayTargets& targets) {
  TodayResult result;
  result.draws = targets.count;
  return result;
}

void AddTodayNormalLine(TodayResult& result, const TodayTargets& targets, std::span<const int> line, MachinePath path) {
  CheckRange(static_cast<int>(line.size()), 6, 6, "AddTodayNormalLine");
  GameSets game;
  for (std::size_t i = 0; i < 6; ++i) game[i] = &SetOf(targets, line[i]);
  Tally tally;
  CountGames({&game, 1}, targets, tally, path);
  AddLine(result, targets, 1, tally);
}

void AddTodayVewLine(TodayResult& result, const TodayTargets& targets, const VewTable& table, int gamesPerLine,
                     std::span<const int> line, MachinePath path) {
  const auto games = static_cast<std::size_t>(CheckRange(gamesPerLine, 1, kMaxVewGames, "AddTodayVewLine"));
  if (!VewTableFitsBitSets(table, games, line)) {
    AddTodayVewLinePlain(result, targets, table, gamesPerLine, line);
    return;
  }
  const VewRowNumbers rowNumber = VewRowNumbersOf(line);
  std::array<GameSets, kMaxVewGames> sets;
  for (std::size_t k = 1; k <= games; ++k) {
    GameSets& game = sets[k - 1];
    game.fill(&targets.drawn[0]);
    std::size_t i = 0;
    for (std::uint32_t rows = table.columns[k][0]; rows != 0; rows &= rows - 1) {
      game[i++] = &targets.drawn[rowNumber[static_cast<std::size_t>(std::countr_zero(rows))]];
    }
  }
  Tally tally;
  CountGames({sets.data(), games}, targets, tally, path);
  AddLine(result, targets, gamesPerLine, tally);
}

void AddTodayVollsystemLine(TodayResult& result, const TodayTargets& targets, std::span<const int> line,
                            MachinePath path) {
  const int numberCount = VollsystemNumbers(line);
  if (!DistinctLottoNumbers(line)) {
    AddTodayVollsystemLinePlain(result, targets, line);
    return;
  }
  const VollsystemBets& bets = BetsOf(numberCount);
  Tally tally;
  OnMachinePath(path, [&](auto tag) { CountVollsystemOn(tag, line, bets, targets, tally); });
  AddLine(result, targets, Choose(numberCount, 6), tally);
}

void AddTodayNormalLinePlain(TodayResult& result, const TodayTargets& targets, std::span<const int> line) {
  CheckRange(static_cast<int>(line.size()), 6, 6, "AddTodayNormalLine");
  Tally tally;
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    const DatedDraw& draw = targets.draws[t];
    int hits = 0;
    for (const int number : line) {
      hits += std::find(draw.draw.numbers.begin(), draw.draw.numbers.end(), number) != draw.draw.numbers.end() ? 1 : 0;
    }
    const int todayClass = TodayClass(hits, SuperzahlMatches(targets.ticket.superzahl, draw.superzahl));
    if (todayClass != 0) AddWin(tally, targets, t, todayClass, 1);
  }
  AddLine(result, targets, 1, tally);
}

void AddTodayVewLinePlain(TodayResult& result, const TodayTargets& targets, const VewTable& table, int gamesPerLine,
                          std::span<const int> line) {
  const auto games = static_cast<std::size_t>(CheckRange(gamesPerLine, 1, kMaxVewGames, "AddTodayVewLine"));
  Tally tally;
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    const DatedDraw& draw = targets.draws[t];
    std::array<std::size_t, 6> rows{};
    for (std::size_t i = 0; i < 6; ++i) rows[i] = VewRowOf(line, draw.draw.numbers[i]);
    const bool superzahl = SuperzahlMatches(targets.ticket.superzahl, draw.superzahl);
    for (std::size_t k = 1; k <= games; ++k) {
      int hits = 0;
      for (const std::size_t row : rows) hits += table.cells[row][k];
      if (const int todayClass = TodayClass(hits, superzahl); todayClass != 0) AddWin(tally, targets, t, todayClass, 1);
    }
  }
  AddLine(result, targets, gamesPerLine, tally);
}

void AddTodayVollsystemLinePlain(TodayResult& result, const TodayTargets& targets, std::span<const int> line) {
  const int numberCount = VollsystemNumbers(line);
  Tally tally;
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    const DatedDraw& draw = targets.draws[t];
    int hits = 0;
    for (const int number : line) {
      hits += static_cast<int>(std::count(draw.draw.numbers.begin(), draw.draw.numbers.end(), number));
    }
    const auto bets =
        TodayVollsystemBets(numberCount, hits, SuperzahlMatches(targets.ticket.superzahl, draw.superzahl));
    for (int c = 1; c <= kTodayClasses; ++c) {
      if (const GameCount games = bets[static_cast<std::size_t>(c - 1)]; games != 0)
        AddWin(tally, targets, t, c, games);
    }
  }
  AddLine(result, targets, Choose(numberCount, 6), tally);
}
