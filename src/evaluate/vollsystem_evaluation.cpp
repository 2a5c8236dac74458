/*
 * Works out what a Vollsystem line wins without forming its bets: hits and ZZ choose a row of the
 * WinClassTable, and that row is added to the counters. EvaluateKindLine fetches the table for the
 * number count and the day and calls EvaluateVollsystemTargets. For a line of distinct numbers
 * this lets CountSituations sort the draws into eight situations and adds each row times its
 * number of draws. Draws that repeat a number, and lines that are not distinct, go through
 * EvaluateVollsystemLine one draw at a time.
 */
#include "evaluate/vollsystem_evaluation.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "evaluate/evaluation_flow.h"
#include "evaluate/system_evaluation_menu.h"
#include "program.h"
#include "systems/system_catalogue.h"

namespace {

// Adds a row for many draws in one step: a row with 4 in three, met by 10 draws, adds 40.
void AddWins(WinCounts& wins, const WinCounts& row, GameCount times) {
  wins.six += row.six * times;
  wins.fivePlusZZ += row.fivePlusZZ * times;
  wins.five += row.five * times;
  wins.four += row.four * times;
  wins.threePlusZZ += row.threePlusZZ * times;
  wins.three += row.three * times;
}

// The counting itself, compiled once for each path. The hits of the line
// per draw are added up bit-sliced: bit planes one, two and four of a
// counter per draw. A draw holds at most six numbers once, so no counter
// passes 6; the draws that repeat a number are masked out.
[[gnu::always_inline]] inline void CountSituationsIn(const TargetDraws& targets, std::span<const int> line,
                                                     SituationCounts& counts) {
  std::array<std::int32_t, 8> tally{};
  const auto words = static_cast<std::size_t>(DrawWordCount(targets));
  // Whole blocks are read, so the word arrays of targets must reach to the end of the last block
  // even when the draws end earlier.
  for (std::size_t word = 0; word < words; word += kDrawBlockWords) {
    SumPlanes<DrawBlock> sum{};
    DrawBlock holdsZZ{};
    for (const int number : line) {
      const auto n = static_cast<std::size_t>(number);
      DrawBlock drawn, zz;
      // Copying by memcpy loads the block without asking for its alignment in the word array.
      std::memcpy(&drawn, &targets.drawn[n].word[word], sizeof drawn);
      std::memcpy(&zz, &targets.zzIs[n].word[word], sizeof zz);
      AddToPlanes(sum, drawn);
      holdsZZ |= zz;
    }
    DrawBlock repeats;
    std::memcpy(&repeats, &targets.repeats.word[word], sizeof repeats);
    // EvaluateVollsystemTargets adds the repeating draws on its own; left in here, they would be
    // counted twice.
    const DrawBlock counted = ~repeats;
    // Entries 0 to 3 stand for 3 to 6 hits, read from the planes four, two, one: 011, 100, 101 and
    // 110. The last does not ask for plane one, since 7 can not occur.
    const DrawBlock hits[4] = {counted & ~sum.four & sum.two & sum.one, counted & sum.four & ~sum.two & ~sum.one,
                               counted & sum.four & ~sum.two & sum.one, counted & sum.four & sum.two};
    for (std::size_t lane = 0; lane < kDrawBlockWords; ++lane) {
      for (std::size_t h = 0; h < 4; ++h) {
        // Even places count draws without ZZ, odd ones those with it: five hits with ZZ have h = 2
        // and go to 2 * 2 + 1 = 5.
        tally[h * 2] += std::popcount(hits[h][lane] & ~holdsZZ[lane]);
        tally[h * 2 + 1] += std::popcount(hits[h][lane] & holdsZZ[lane]);
      }
    }
  }
  // The result replaces what counts held before; it is not added to it.
  std::copy(tally.begin(), tally.end(), counts.begin());
}

// The unnamed tag parameter only selects the overload. The counting is inlined into each of the
// three, so that it is compiled for the instructions of that path.
void CountSituationsOn(BaselinePath, const TargetDraws& targets, std::span<const int> line, SituationCounts& counts) {
  CountSituationsIn(targets, line, counts);
}

KUGELFIX_TARGET_POPCNT void CountSituationsOn(PopcntPath, const TargetDraws& targets, std::span<const int> line,
                                              SituationCounts& counts) {
  CountSituationsIn(targets, line, counts);
}

// This code may use AVX2 instructions, so the path must only be chosen on a processor that has
// them.
KUGELFIX_TARGET_AVX2 void CountSituationsOn(Avx2Path, const TargetDraws& targets, std::span<const int> line,
                                            SituationCounts& counts) {
  CountSituationsIn(targets, line, counts);
}

bool EvaluateKindLine(Program& program, const EvaluationKind& kind, WinCounts& wins, std::span<const int> line,
                      const TargetDraws& targets) {
  const bool saturday = program.drawDay.IsSaturday();
  EvaluateVollsystemTargets(VollsystemWinClassTable(kind.numberCount, saturday), saturday, line, targets, wins);
  // No key is read here, so the line never asks to stop; the kind sets checkEachLine instead.
  return true;
}

constexpr EvaluationTexts kVollsystemTexts{
    " Vollsystem Gewinnermittlung heute ",
    " Vollsystem Gewinnermittlung seit es Lotto gibt ",
    "Ihre Vollsystem Spielzahlen gespeichert haben. Return = Ok  Esc = Ende",
    "Ihre Vollsystem Spielzahlen gespeichert haben. Return = Ok  Esc = Ende",
    " folgendes Gewonnen ",
    " Ihre Vollsystem Zahlen werden ausgewertet ",
};

const MenuEntry<EvaluationChoice> kEntries[] = {
    {'1', 10, "1. Vollsystem Gewinnermittlung heute             ", RunToday},
    {'2', 14, "2. Vollsystem Gewinnermittlung seit es Lotto gibt", RunSinceLotto},
};

// Keeps every catalogue entry within the 6 to 16 numbers for which VollsystemWinClassTable has a
// table.
static_assert([] {
  for (const SystemDefinition& system : kVollsysteme) {
    if (system.numberCount < 6 || system.numberCount > kMaxVollsystemNumbers) return false;
  }
  return true;
}());

}  // namespace

bool DistinctLottoNumbers(std::span<const int> line) {
  std::uint64_t seen = 0;
  for (const int number : line) {
    // The range test has to come before the shift, which is undefined for a negative number or one
    // of 64 and more.
    if (!IsLottoNumber(number)) return false;
    const std::uint64_t bit = std::uint64_t{1} << number;
    // A bit already set means the number stood earlier in the line. An empty line passes as
    // distinct.
    if (seen & bit) return false;
    seen |= bit;
  }
  return true;
}

void EvaluateVollsystemLine(const WinClassTable& table, bool saturday, std::span<const int> line,
                            const DrawValues& draw, WinCounts& wins) {
  int hits = 0;
  // A system number that stands twice counts twice: with 7 twice in the line, a drawn 7 gives two
  // hits. The bit sets are not used for such lines.
  for (int number : line) hits += static_cast<int>(std::count(draw.numbers.begin(), draw.numbers.end(), number));
  const bool holdsZZ = draw.zz != 0 && std::find(line.begin(), line.end(), draw.zz) != line.end();
  // The cells a situation can not reach are 0 in a formed table, so the
  // whole row is added.
  if (const int row = WinClassRow(saturday, hits, holdsZZ); row != 0) AddWins(wins, table.row(row), 1);
}

void EvaluateVollsystemTargetsPlain(const WinClassTable& table, bool saturday, std::span<const int> line,
                                    const TargetDraws& targets, WinCounts& wins) {
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    EvaluateVollsystemLine(table, saturday, line, targets.draws[t], wins);
  }
}

void CountSituations(const TargetDraws& targets, std::span<const int> line, SituationCounts& counts, MachinePath path) {
  // The generic lambda receives the tag of the path, and its type picks the matching
  // CountSituationsOn.
  OnMachinePath(path, [&](auto tag) { CountSituationsOn(tag, targets, line, counts); });
}

void EvaluateVollsystemTargets(const WinClassTable& table, bool saturday, std::span<const int> line,
                               const TargetDraws& targets, WinCounts& wins, MachinePath path) {
  // The bit sets are indexed by number, so the line must be checked before CountSituations sees
  // it.
  if (!DistinctLottoNumbers(line)) {
    EvaluateVollsystemTargetsPlain(table, saturday, line, targets, wins);
    return;
  }
  SituationCounts situations{};
  CountSituations(targets, line, situations, path);
  for (int hits = 3; hits <= 6; ++hits) {
    for (const bool holdsZZ : {false, true}) {
      // Uses the order in which CountSituations filled the array: four hits with ZZ are at (4 - 3)
      // * 2 + 1 = 3. Draws with fewer than three hits have no place there, as they win nothing.
      const GameCount draws = situations[static_cast<std::size_t>((hits - 3) * 2 + (holdsZZ ? 1 : 0))];
      if (draws != 0) AddWins(wins, table.row(WinClassRow(saturday, hits, holdsZZ)), draws);
    }
  }
  for (std::size_t word = 0; word < static_cast<std::size_t>(DrawWordCount(targets)); ++word) {
    // Visits the repeating draws left out above, clearing the lowest set bit each time. Bit 5 of
    // word 2 is draw 2 * 64 + 5 = 133.
    for (std::uint64_t plain = targets.repeats.word[word]; plain != 0; plain &= plain - 1) {
      const std::size_t t = word * 64 + static_cast<std::size_t>(std::countr_zero(plain));
      EvaluateVollsystemLine(table, saturday, line, targets.draws[t], wins);
    }
  }
}

MenuNext RunVollsystemEvaluation(Program& program, const SystemDefinition& system) {
  // No table is given here, because EvaluateKindLine looks it up by numberCount and the day of the
  // draw.
  const EvaluationKind kind{
      .gameDirectory = "VOLL\\",
      .systemName = system.systemName,
      .menuTitle = system.heading,
      .extension = system.extension,
      .texts = kVollsystemTexts,
      .numberCount = system.numberCount,
      .gamesPerLine = system.gameCount,
      .passPerDraw = true,
      .countersFromStart = true,
      .checkEachLine = true,
      .evaluateLine = EvaluateKindLine,
  };
  return RunEvaluationMenu(program, kind, kEntries, DrawSystemSubMenu);
}
