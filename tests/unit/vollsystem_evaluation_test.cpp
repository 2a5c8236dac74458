// The WinClassTable of the Vollsysteme against the printed 007 tables and the
// published 010 figures; EvaluateVollsystemLine against playing every bet of
// a line on its own, for every system and day; the evaluation by bit sets
// against EvaluateVollsystemLine draw by draw (every code path against the
// baseline: machine_path_test).
#include "evaluate/vollsystem_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "systems/system_catalogue.h"

namespace {

using Counter = GameCount WinCounts::*;
constexpr Counter kClasses[] = {&WinCounts::six,  &WinCounts::fivePlusZZ,  &WinCounts::five,
                                &WinCounts::four, &WinCounts::threePlusZZ, &WinCounts::three};

// Cells in class order: Wednesday six, fivePlusZZ, five, four, three;
// Saturday with threePlusZZ before three.
WinCounts Row(const std::vector<int>& cells) {
  WinCounts row;
  if (cells.size() == 5) {
    row = {cells[0], cells[1], cells[2], cells[3], 0, cells[4]};
  } else {
    row = {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]};
  }
  return row;
}

void ExpectSameWins(const WinCounts& actual, const WinCounts& expected) {
  for (Counter counter : kClasses) EXPECT_EQ(actual.*counter, expected.*counter);
}

TEST(WinClassTable, Vollsystem007AsPrinted) {
  const std::vector<std::vector<int>> wednesday = {
      {1, 6, 0, 0, 0}, {1, 0, 6, 0, 0}, {0, 1, 1, 5, 0}, {0, 0, 2, 5, 0}, {0, 0, 0, 3, 4}, {0, 0, 0, 0, 4},
  };
  const std::vector<std::vector<int>> saturday = {
      {1, 6, 0, 0, 0, 0}, {1, 0, 6, 0, 0, 0}, {0, 1, 1, 5, 0, 0}, {0, 0, 2, 5, 0, 0},
      {0, 0, 0, 3, 4, 0}, {0, 0, 0, 3, 0, 4}, {0, 0, 0, 0, 3, 1}, {0, 0, 0, 0, 0, 4},
  };
  for (const bool onSaturday : {false, true}) {
    const std::vector<std::vector<int>>& printed = onSaturday ? saturday : wednesday;
    const WinClassTable& table = VollsystemWinClassTable(7, onSaturday);
    ASSERT_EQ(table.rowCount, static_cast<int>(printed.size()));
    for (int row = 1; row <= table.rowCount; ++row) {
      SCOPED_TRACE((onSaturday ? "Saturday row " : "Wednesday row ") + std::to_string(row));
      ExpectSameWins(table.row(row), Row(printed[static_cast<std::size_t>(row - 1)]));
    }
  }
}

TEST(WinClassTable, Vollsystem010WithSixHits) {
  for (const bool onSaturday : {false, true}) {
    SCOPED_TRACE(onSaturday ? "Saturday" : "Wednesday");
    ExpectSameWins(VollsystemWinClassTable(10, onSaturday).row(2), {1, 0, 24, 90, 0, 80});
    const WinCounts& withZZ = VollsystemWinClassTable(10, onSaturday).row(1);
    EXPECT_EQ(withZZ.six, 1);
    EXPECT_EQ(withZZ.fivePlusZZ + withZZ.five, 24);
    EXPECT_EQ(withZZ.four, 90);
  }
}

// The classes each situation can reach; all other cells are 0.
TEST(WinClassTable, CellsASituationCanNotReachAreZero) {
  using Reach = std::vector<Counter>;
  const Reach all(std::begin(kClasses), std::end(kClasses));
  const Reach six{&WinCounts::six, &WinCounts::five, &WinCounts::four, &WinCounts::three};
  const Reach fiveZZ{&WinCounts::fivePlusZZ, &WinCounts::five, &WinCounts::four, &WinCounts::threePlusZZ,
                     &WinCounts::three};
  const Reach five{&WinCounts::five, &WinCounts::four, &WinCounts::three};
  const Reach fourZZ{&WinCounts::four, &WinCounts::threePlusZZ, &WinCounts::three};
  const Reach four{&WinCounts::four, &WinCounts::three};
  const Reach threeZZ{&WinCounts::threePlusZZ, &WinCounts::three};
  const Reach three{&WinCounts::three};
  const std::vector<Reach> saturday = {all, six, fiveZZ, five, fourZZ, four, threeZZ, three};
  const std::vector<Reach> wednesday = {all, all, fiveZZ, five, four, three};
  for (const SystemDefinition& system : kVollsysteme) {
    for (const bool onSaturday : {false, true}) {
      const WinClassTable& table = VollsystemWinClassTable(system.numberCount, onSaturday);
      const std::vector<Reach>& reach = onSaturday ? saturday : wednesday;
      for (int row = 1; row <= table.rowCount; ++row) {
        SCOPED_TRACE(std::string(system.systemName) + (onSaturday ? " Saturday row " : " Wednesday row ") +
                     std::to_string(row));
        long long bets = 0;
        for (Counter counter : kClasses) {
          const Reach& reached = reach[static_cast<std::size_t>(row - 1)];
          if (std::find(reached.begin(), reached.end(), counter) == reached.end()) {
            EXPECT_EQ(table.row(row).*counter, 0);
          }
          bets += table.row(row).*counter;
        }
        EXPECT_LE(bets, system.gameCount);
      }
      if (!onSaturday) {
        EXPECT_EQ(table.row(1).threePlusZZ + table.row(2).threePlusZZ, 0);  // no such class on Wednesday
      }
    }
  }
}

// Every bet of six of the line's numbers, classified on its own.
WinCounts PlayEveryBet(const std::vector<int>& line, bool saturday, const SixNumbers& draw, int zz) {
  WinCounts wins;
  std::vector<bool> chosen(line.size(), false);
  std::fill(chosen.end() - 6, chosen.end(), true);
  do {
    SixNumbers bet{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (chosen[i]) bet.at(at++) = line[i];
    }
    ClassifyGame(wins, saturday, bet, {draw, zz});
  } while (std::next_permutation(chosen.begin(), chosen.end()));
  return wins;
}

TEST(VollsystemLine, CountsWhatItsBetsCountEachClassifiedOnItsOwn) {
  std::mt19937 random(7);
  std::vector<int> numbers(49);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (const SystemDefinition& system : kVollsysteme) {
    const int trials = system.gameCount > 1000 ? 40 : 120;
    for (const bool saturday : {true, false}) {
      SCOPED_TRACE(std::string(system.systemName) + (saturday ? " Saturday" : " Wednesday"));
      const WinClassTable& table = VollsystemWinClassTable(system.numberCount, saturday);
      for (int trial = 0; trial < trials; ++trial) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        const std::vector<int> line(numbers.begin(), numbers.begin() + system.numberCount);
        // 0..6 of the drawn numbers from the line, the rest and sometimes ZZ
        // from the other numbers (shuffled already); on Saturday sometimes no ZZ.
        const int hits = trial % 7;
        SixNumbers draw{};
        for (int i = 0; i < 6; ++i) {
          draw[static_cast<std::size_t>(i)] =
              i < hits ? line[static_cast<std::size_t>(i)] : numbers[static_cast<std::size_t>(system.numberCount + i)];
        }
        int zz = random() % 2 == 0 ? line[static_cast<std::size_t>(system.numberCount - 1)]
                                   : numbers[static_cast<std::size_t>(system.numberCount + 6)];
        if (saturday && random() % 8 == 0) zz = 0;
        WinCounts wins;
        EvaluateVollsystemLine(table, saturday, line, {draw, zz}, wins);
        ExpectSameWins(wins, PlayEveryBet(line, saturday, draw, zz));
        if (HasFailure()) return;
      }
    }
  }
}

// Random target draws as an archive may hold them: mostly six distinct
// numbers, some without ZZ, some with a ZZ among the drawn numbers, and odd
// ones: a number twice, 0s of a draw not entered, values up to 255.
TargetDraws RandomTargets(std::mt19937& random, int count) {
  std::vector<int> numbers(49);
  std::iota(numbers.begin(), numbers.end(), 1);
  TargetDraws targets;
  for (int t = 0; t < count; ++t) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    SixNumbers draw{};
    std::copy_n(numbers.begin(), 6, draw.begin());
    int zz = numbers[6];
    switch (random() % 16) {
      case 0:
        zz = 0;
        break;
      case 1:
        zz = draw[2];
        break;
      case 2:
        draw[4] = draw[1];
        break;
      case 3:
        draw = {0, 0, 0, 0, 0, 0};
        zz = 0;
        break;
      case 4:
        draw[0] = static_cast<int>(random() % 256);
        zz = static_cast<int>(random() % 256);
        break;
      case 5:
        draw[3] = 0;
        draw[5] = 0;
        break;
      default:
        break;
    }
    AddTargetDraw(targets, {draw, zz});
  }
  return targets;
}

// A random line of n system numbers: mostly distinct numbers 1..49, some
// with a number twice, or a value outside 1..49 (50..99, -9..0: an
// unreadable field or a short line gives 0).
std::vector<int> RandomLine(std::mt19937& random, int n) {
  std::vector<int> numbers(49);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), random);
  std::vector<int> line(numbers.begin(), numbers.begin() + n);
  const auto at = [&] { return static_cast<std::size_t>(random() % static_cast<unsigned>(n)); };
  switch (random() % 8) {
    case 0:
      line[at()] = line[at()];
      break;
    case 1:
      line[at()] = 0;
      break;
    case 2:
      line[at()] = random() % 2 == 0 ? 50 + static_cast<int>(random() % 50) : -static_cast<int>(random() % 10);
      break;
    case 3:
      std::fill(line.begin() + n / 2, line.end(), 0);
      break;
    default:
      break;
  }
  return line;
}

WinCounts DrawByDraw(const WinClassTable& table, bool saturday, const std::vector<int>& line,
                     const TargetDraws& targets) {
  WinCounts wins;
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    EvaluateVollsystemLine(table, saturday, line, targets.draws[t], wins);
  }
  return wins;
}

TEST(VollsystemTargets, CountWhatTheRuleCountsDrawByDraw) {
  std::mt19937 random(16);
  for (const int drawCount : {1, 2, 63, 64, 65, 257, 1000, kMaxDraws}) {
    const TargetDraws targets = RandomTargets(random, drawCount);
    for (const SystemDefinition& system : kVollsysteme) {
      for (const bool saturday : {true, false}) {
        SCOPED_TRACE(std::string(system.systemName) + (saturday ? " Saturday, " : " Wednesday, ") +
                     std::to_string(drawCount) + " draws");
        const WinClassTable& table = VollsystemWinClassTable(system.numberCount, saturday);
        for (int trial = 0; trial < 12; ++trial) {
          const std::vector<int> line = RandomLine(random, system.numberCount);
          const WinCounts start{1, 2, 3, 4, 5, 6};  // added to, not cleared
          WinCounts wins = start;
          EvaluateVollsystemTargets(table, saturday, line, targets, wins);
          WinCounts expected = DrawByDraw(table, saturday, line, targets);
          for (Counter counter : kClasses) expected.*counter += start.*counter;
          ExpectSameWins(wins, expected);
          if (HasFailure()) return;
        }
      }
    }
  }
}

// A line that holds every drawn number of a draw, and ZZ or not, meets it in
// the situation of six hits: the top rows of the table, counted per draw.
TEST(VollsystemTargets, SixHitsWithAndWithoutZZ) {
  TargetDraws targets;
  AddTargetDraw(targets, {{1, 2, 3, 4, 5, 6}, 7});
  AddTargetDraw(targets, {{1, 2, 3, 4, 5, 6}, 0});
  AddTargetDraw(targets, {{1, 2, 3, 4, 5, 6}, 40});
  const std::vector<int> line{7, 6, 5, 4, 3, 2, 1};
  SituationCounts counts{};
  CountSituations(targets, line, counts);
  EXPECT_EQ(counts, (SituationCounts{0, 0, 0, 0, 0, 0, 2, 1}));
}

}  // namespace
