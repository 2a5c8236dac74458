#include "evaluate/today_evaluation.h"

#include <algorithm>
#include <bit>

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

bool Holds(const DatedDrawBits& bits, std::size_t slot) { return (bits.word[slot / 64] >> (slot % 64) & 1) != 0; }

// games winning fields of the class on the draw: counted, and valued where
// the draw counts money.
void AddWin(Tally& tally, const TodayTargets& targets, std::size_t slot, int todayClass, GameCount games) {
  tally.classes[static_cast<std::size_t>(todayClass - 1)] += games;
  if (!Holds(targets.money, slot)) return;
  const std::int64_t payout = targets.payouts[slot][static_cast<std::size_t>(todayClass - 1)];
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

// The draws of a word by the hits of a game (index hits - 2, two to six).
struct HitsMasks {
  std::array<std::uint64_t, 5> of;
};

HitsMasks MasksOf(const SumPlanes<std::uint64_t>& sum) {
  const std::uint64_t low = ~sum.four & sum.two;
  const std::uint64_t high = sum.four & ~sum.two;
  return {{low & ~sum.one, low & sum.one, high & ~sum.one, high & sum.one, sum.four & sum.two}};
}

// Walks the draws of the word that win and count money: per draw its hits
// and whether the Superzahl matches, for win(slot, hits, superzahl).
template <typename Win>
[[gnu::always_inline]] inline void WalkMoneyWord(const TodayTargets& targets, std::size_t w, const HitsMasks& masks,
                                                 Win win) {
  const std::uint64_t sz = targets.superzahl.word[w];
  std::uint64_t winners = (masks.of[0] & sz) | masks.of[1] | masks.of[2] | masks.of[3] | masks.of[4];
  for (winners &= targets.money.word[w]; winners != 0; winners &= winners - 1) {
    const int bit = std::countr_zero(winners);
    int hits = 2;
    while ((masks.of[static_cast<std::size_t>(hits - 2)] >> bit & 1) == 0) ++hits;
    win(w * 64 + static_cast<std::size_t>(bit), hits, (sz >> bit & 1) != 0);
  }
}

// The classes of the games against every draw, word by word, with their
// money; compiled once for each path.
[[gnu::always_inline]] inline void CountGamesIn(std::span<const GameSets> games, const TodayTargets& targets,
                                                Tally& tally) {
  const auto words = static_cast<std::size_t>(DrawWordsFor(targets.count));
  for (const GameSets& game : games) {
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t in[6];
      for (std::size_t i = 0; i < 6; ++i) in[i] = game[i]->word[w];
      const HitsMasks masks = MasksOf(SumOfSix(in));
      const std::uint64_t sz = targets.superzahl.word[w];
      for (int hits = 2; hits <= 6; ++hits) {
        const std::uint64_t mask = masks.of[static_cast<std::size_t>(hits - 2)];
        if (const int plus = TodayClass(hits, true); plus != 0)
          tally.classes[static_cast<std::size_t>(plus - 1)] += std::popcount(mask & sz);
        if (const int without = TodayClass(hits, false); without != 0)
          tally.classes[static_cast<std::size_t>(without - 1)] += std::popcount(mask & ~sz);
      }
      WalkMoneyWord(targets, w, masks, [&](std::size_t slot, int hits, bool superzahl) {
        const int todayClass = TodayClass(hits, superzahl);
        const std::int64_t payout = targets.payouts[slot][static_cast<std::size_t>(todayClass - 1)];
        if (payout == kNoQuota) {
          ++tally.withoutQuota;
        } else {
          tally.winCents += payout;
        }
      });
    }
  }
}

void CountGamesOn(BaselinePath, std::span<const GameSets> games, const TodayTargets& targets, Tally& tally) {
  CountGamesIn(games, targets, tally);
}
KUGELFIX_TARGET_POPCNT void CountGamesOn(PopcntPath, std::span<const GameSets> games, const TodayTargets& targets,
                                         Tally& tally) {
  CountGamesIn(games, targets, tally);
}
KUGELFIX_TARGET_AVX2 void CountGamesOn(Avx2Path, std::span<const GameSets> games, const TodayTargets& targets,
                                       Tally& tally) {
  CountGamesIn(games, targets, tally);
}

void CountGames(std::span<const GameSets> games, const TodayTargets& targets, Tally& tally, MachinePath path) {
  OnMachinePath(path, [&](auto tag) { CountGamesOn(tag, games, targets, tally); });
}

// The bets of the system per hits 0..6 and Superzahl matching or not.
using VollsystemBets = std::array<std::array<std::array<GameCount, kTodayClasses>, 2>, 7>;

VollsystemBets BetsOf(int numberCount) {
  VollsystemBets bets{};
  for (int hits = 0; hits <= 6; ++hits) {
    for (int superzahl = 0; superzahl < 2; ++superzahl) {
      bets[static_cast<std::size_t>(hits)][static_cast<std::size_t>(superzahl)] =
          TodayVollsystemBets(numberCount, hits, superzahl == 1);
    }
  }
  return bets;
}

// The line's hits in every draw, added up bit-sliced, counted per hits and
// Superzahl case; the money of the draws that count it walked one by one.
[[gnu::always_inline]] inline void CountVollsystemIn(std::span<const int> line, const VollsystemBets& bets,
                                                     const TodayTargets& targets, Tally& tally) {
  std::array<std::array<GameCount, 2>, 7> draws{};
  const auto words = static_cast<std::size_t>(DrawWordsFor(targets.count));
  for (std::size_t w = 0; w < words; ++w) {
    SumPlanes<std::uint64_t> sum{};
    for (const int number : line) AddToPlanes(sum, targets.drawn[static_cast<std::size_t>(number)].word[w]);
    const HitsMasks masks = MasksOf(sum);
    const std::uint64_t sz = targets.superzahl.word[w];
    for (std::size_t h = 0; h < 5; ++h) {
      draws[h + 2][1] += std::popcount(masks.of[h] & sz);
      draws[h + 2][0] += std::popcount(masks.of[h] & ~sz);
    }
    WalkMoneyWord(targets, w, masks, [&](std::size_t slot, int hits, bool superzahl) {
      const auto& row = bets[static_cast<std::size_t>(hits)][superzahl ? 1 : 0];
      for (std::size_t c = 0; c < kTodayClasses; ++c) {
        if (row[c] == 0) continue;
        const std::int64_t payout = targets.payouts[slot][c];
        if (payout == kNoQuota) {
          tally.withoutQuota += row[c];
        } else {
          tally.winCents += payout * row[c];
        }
      }
    });
  }
  for (std::size_t hits = 2; hits <= 6; ++hits) {
    for (std::size_t superzahl = 0; superzahl < 2; ++superzahl) {
      for (std::size_t c = 0; c < kTodayClasses; ++c)
        tally.classes[c] += bets[hits][superzahl][c] * draws[hits][superzahl];
    }
  }
}

void CountVollsystemOn(BaselinePath, std::span<const int> line, const VollsystemBets& bets, const TodayTargets& targets,
                       Tally& tally) {
  CountVollsystemIn(line, bets, targets, tally);
}
KUGELFIX_TARGET_POPCNT void CountVollsystemOn(PopcntPath, std::span<const int> line, const VollsystemBets& bets,
                                              const TodayTargets& targets, Tally& tally) {
  CountVollsystemIn(line, bets, targets, tally);
}
KUGELFIX_TARGET_AVX2 void CountVollsystemOn(Avx2Path, std::span<const int> line, const VollsystemBets& bets,
                                            const TodayTargets& targets, Tally& tally) {
  CountVollsystemIn(line, bets, targets, tally);
}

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
  const SixNumbers& numbers = draw.draw.numbers;
  for (const int number : numbers) {
    CheckRange(number, 1, kNumbers, "TodayTargets");
    CheckRange(static_cast<int>(std::count(numbers.begin(), numbers.end(), number)), 1, 1, "TodayTargets");
    SetDrawBit(targets.drawn[static_cast<std::size_t>(number)], slot);
  }
  if (SuperzahlMatches(targets.ticket.superzahl, draw.superzahl)) SetDrawBit(targets.superzahl, slot);
  std::array<std::int64_t, kTodayClasses> payouts{};
  if (CountsMoney(draw.date)) {
    SetDrawBit(targets.money, slot);
    ++targets.moneyDraws;
    targets.priceSumCents += FieldPriceCents(draw.date);
    for (int c = 1; c <= kTodayClasses; ++c) payouts[static_cast<std::size_t>(c - 1)] = TodayPayoutCents(draw, c);
  }
  targets.draws.push_back(draw);
  targets.payouts.push_back(payouts);
  ++targets.count;
}

void AddSelectedDraws(TodayTargets& targets, std::span<const DatedDraw> draws, const TodaySelection& selection) {
  for (const DatedDraw& draw : draws) {
    if (draw.date >= selection.from && draw.date <= selection.to && OnTodayDays(draw.date, selection.days)) {
      AddTodayDraw(targets, draw);
    }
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
  const VollsystemBets bets = BetsOf(numberCount);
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
