#include "evaluate/vollsystem_evaluation.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "evaluate/evaluation_flow.h"
#include "evaluate/system_evaluation_menu.h"
#include "platform/runtime_error.h"
#include "program.h"
#include "systems/system_catalogue.h"

namespace {

void AddWins(WinCounts& wins, const WinCounts& row, GameCount times) {
  wins.six += row.six * times;
  wins.fivePlusZZ += row.fivePlusZZ * times;
  wins.five += row.five * times;
  wins.four += row.four * times;
  wins.threePlusZZ += row.threePlusZZ * times;
  wins.three += row.three * times;
}

// Four words of draws, one per lane.
using Lanes = std::uint64_t __attribute__((vector_size(8 * kDrawBlock)));

// The counting itself, compiled once for each path. The hits of the line
// per draw are added up bit-sliced: bit planes one, two and four of a
// counter per draw. A draw in the sets holds six distinct numbers, so no
// counter passes 6.
[[gnu::always_inline]] inline void CountSituationsIn(const DrawNumberSets& sets, std::span<const int> line,
                                                     SituationCounts& counts) {
  std::array<std::int32_t, 8> tally{};
  for (std::size_t word = 0; word < static_cast<std::size_t>(sets.words); word += kDrawBlock) {
    Lanes ones{}, twos{}, fours{}, holdsZZ{};
    for (const int number : line) {
      const auto n = static_cast<std::size_t>(number);
      Lanes drawn, zz;
      std::memcpy(&drawn, &sets.drawn[n][word], sizeof drawn);
      std::memcpy(&zz, &sets.zz[n][word], sizeof zz);
      const Lanes carry = ones & drawn;
      ones ^= drawn;
      fours |= twos & carry;
      twos ^= carry;
      holdsZZ |= zz;
    }
    const Lanes hits[4] = {~fours & twos & ones, fours & ~twos & ~ones, fours & ~twos & ones, fours & twos};
    for (std::size_t lane = 0; lane < kDrawBlock; ++lane) {
      for (std::size_t h = 0; h < 4; ++h) {
        tally[h * 2] += std::popcount(hits[h][lane] & ~holdsZZ[lane]);
        tally[h * 2 + 1] += std::popcount(hits[h][lane] & holdsZZ[lane]);
      }
    }
  }
  std::copy(tally.begin(), tally.end(), counts.begin());
}

// Whether the line is distinct numbers 1..49, as the sets need.
bool FitsTheSets(std::span<const int> line) {
  std::uint64_t seen = 0;
  for (const int number : line) {
    if (number < 1 || number > 49) return false;
    const std::uint64_t bit = std::uint64_t{1} << number;
    if (seen & bit) return false;
    seen |= bit;
  }
  return true;
}

// A Vollsystem as an evaluation kind: the sets of the pass go along to the line.
struct VollsystemKind : EvaluationKind {
  DrawNumberSets* sets;
};

void StartVollsystemPass(const EvaluationKind& kind, const TargetDraws& targets) {
  FormDrawNumberSets(targets, *static_cast<const VollsystemKind&>(kind).sets);
}

bool EvaluateKindLine(Program& program, const EvaluationKind& kind, WinCounts& wins, std::span<const int> line,
                      const TargetDraws& targets) {
  const bool saturday = program.drawDay.IsSaturday();
  EvaluateVollsystemTargets(VollsystemWinClassTable(kind.numberCount, saturday), saturday, line, targets,
                            *static_cast<const VollsystemKind&>(kind).sets, wins);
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

static_assert([] {
  for (const SystemDefinition& system : kVollsysteme) {
    if (system.numberCount < 6 || system.numberCount > kMaxVollsystemNumbers) return false;
  }
  return true;
}());

}  // namespace

void EvaluateVollsystemLine(const WinClassTable& table, bool saturday, std::span<const int> line,
                            const SixNumbers& draw, int zz, WinCounts& wins) {
  int hits = 0;
  for (int number : line) hits += static_cast<int>(std::count(draw.begin(), draw.end(), number));
  const bool holdsZZ = zz != 0 && std::find(line.begin(), line.end(), zz) != line.end();
  // The cells a situation can not reach are 0 in a formed table, so the
  // whole row is added.
  if (const int row = WinClassRow(saturday, hits, holdsZZ); row != 0) AddWins(wins, table.row(row), 1);
}

void FormDrawNumberSets(const TargetDraws& targets, DrawNumberSets& sets) {
  const int count = CheckRange(targets.count, 0, kMaxDraws, "FormDrawNumberSets");
  sets.words = (count + 64 * kDrawBlock - 1) / (64 * kDrawBlock) * kDrawBlock;
  const auto words = static_cast<std::size_t>(sets.words);
  for (std::size_t n = 0; n < sets.drawn.size(); ++n) {
    std::fill_n(sets.drawn[n].begin(), words, 0);
    std::fill_n(sets.zz[n].begin(), words, 0);
  }
  std::fill_n(sets.plainRule.begin(), words, 0);
  for (std::size_t t = 0; t < static_cast<std::size_t>(count); ++t) {
    const std::uint64_t bit = std::uint64_t{1} << (t % 64);
    std::uint64_t numbers = 0;
    bool twice = false;
    for (const int number : targets.numbers[t]) {
      if (number < 1 || number > 49) continue;  // meets no line of the sets
      twice = twice || (numbers >> number & 1) != 0;
      numbers |= std::uint64_t{1} << number;
    }
    if (twice) {
      sets.plainRule[t / 64] |= bit;
      continue;
    }
    for (; numbers != 0; numbers &= numbers - 1)
      sets.drawn[static_cast<std::size_t>(std::countr_zero(numbers))][t / 64] |= bit;
    const int zz = targets.zz[t];
    if (zz >= 1 && zz <= 49) sets.zz[static_cast<std::size_t>(zz)][t / 64] |= bit;
  }
}

void CountSituationsBaseline(const DrawNumberSets& sets, std::span<const int> line, SituationCounts& counts) {
  CountSituationsIn(sets, line, counts);
}

__attribute__((target("avx2,popcnt"))) void CountSituationsAvx2(const DrawNumberSets& sets, std::span<const int> line,
                                                                SituationCounts& counts) {
  CountSituationsIn(sets, line, counts);
}

bool Avx2Available() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  }();
  return available;
}

void CountSituations(const DrawNumberSets& sets, std::span<const int> line, SituationCounts& counts) {
  if (Avx2Available()) {
    CountSituationsAvx2(sets, line, counts);
  } else {
    CountSituationsBaseline(sets, line, counts);
  }
}

void EvaluateVollsystemTargets(const WinClassTable& table, bool saturday, std::span<const int> line,
                               const TargetDraws& targets, const DrawNumberSets& sets, WinCounts& wins) {
  const auto count = static_cast<std::size_t>(targets.count);
  if (!FitsTheSets(line)) {
    for (std::size_t t = 0; t < count; ++t)
      EvaluateVollsystemLine(table, saturday, line, targets.numbers[t], targets.zz[t], wins);
    return;
  }
  SituationCounts situations{};
  CountSituations(sets, line, situations);
  for (int hits = 3; hits <= 6; ++hits) {
    for (const bool holdsZZ : {false, true}) {
      const GameCount draws = situations[static_cast<std::size_t>((hits - 3) * 2 + (holdsZZ ? 1 : 0))];
      if (draws != 0) AddWins(wins, table.row(WinClassRow(saturday, hits, holdsZZ)), draws);
    }
  }
  for (std::size_t word = 0; word < static_cast<std::size_t>(sets.words); ++word) {
    for (std::uint64_t plain = sets.plainRule[word]; plain != 0; plain &= plain - 1) {
      const std::size_t t = word * 64 + static_cast<std::size_t>(std::countr_zero(plain));
      EvaluateVollsystemLine(table, saturday, line, targets.numbers[t], targets.zz[t], wins);
    }
  }
}

MenuNext RunVollsystemEvaluation(Program& program, const SystemDefinition& system) {
  DrawNumberSets sets;
  const VollsystemKind kind{{
                                .menuTitle = system.heading,
                                .extension = system.extension,
                                .texts = kVollsystemTexts,
                                .numberCount = system.numberCount,
                                .gamesPerLine = system.gameCount,
                                .passPerDraw = true,
                                .countersFromStart = true,
                                .checkEachLine = true,
                                .evaluateLine = EvaluateKindLine,
                                .startPass = StartVollsystemPass,
                            },
                            &sets};
  return RunEvaluationMenu(program, kind, kEntries, DrawSystemSubMenu);
}
