// Every code path this processor runs gives the baseline's counts, and the
// baseline the plain rule's: Normal-Lotto games and the lines of every VEW
// system, on both draw days, against random target draws of several lengths
// (one word, a partial block, the whole archive); and the lines of every
// Vollsystem (their plain-rule comparison: vollsystem_evaluation_test).
#include "evaluate/machine_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "evaluate/target_draws.h"
#include "evaluate/vew_evaluation.h"
#include "evaluate/vollsystem_evaluation.h"
#include "support/temp_directory.h"
#include "systems/system_catalogue.h"

namespace {

std::array<GameCount, 6> Classes(const WinCounts& w) {
  return {w.six, w.fivePlusZZ, w.five, w.four, w.threePlusZZ, w.three};
}

std::string PathName(MachinePath path) {
  switch (path) {
    case MachinePath::kBaseline:
      return "baseline";
    case MachinePath::kPopcnt:
      return "popcnt";
    case MachinePath::kAvx2:
      return "avx2";
  }
  return "?";
}

// Up to the dated archive's 10,000 draws, past the 31 blocks after which
// the AVX2 path adds up its byte sums.
constexpr int kTargetCounts[] = {1, 2, 70, 300, kMaxDraws, kMaxArchiveDraws};

// Draws from a small pool of numbers, so that every class is reached; now
// and then ZZ 0, and in faulty sets draws with a repeated or impossible
// number and impossible ZZs.
void RandomTargets(TargetDraws& targets, std::mt19937& random, std::vector<int> pool, int count, bool faulty) {
  targets = TargetDraws{};
  for (int t = 0; t < count; ++t) {
    std::shuffle(pool.begin(), pool.end(), random);
    SixNumbers draw{};
    std::copy_n(pool.begin(), 6, draw.begin());
    int zz = random() % 8 == 0 ? 0 : pool[6];
    if (faulty && t % 7 == 3) draw[random() % 6] = random() % 2 == 0 ? draw[0] : 0;
    if (faulty && t % 11 == 5) zz = 99;
    AddTargetDraw(targets, {draw, zz});
  }
}

TEST(MachinePathTest, NormalGamesCountTheSameOnEveryPath) {
  std::mt19937 random(13);
  auto targets = std::make_unique<TargetDraws>();
  for (const int count : kTargetCounts) {
    for (const bool faulty : {false, true}) {
      RandomTargets(*targets, random, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, count, faulty);
      for (const bool saturday : {true, false}) {
        for (int g = 0; g < 40; ++g) {
          SixNumbers game{};
          for (int& n : game) n = 1 + static_cast<int>(random() % 12);
          if (g % 10 == 9) game[random() % 6] = 0;
          WinCounts plain;
          for (int t = 0; t < targets->count; ++t) {
            const auto slot = static_cast<std::size_t>(t);
            ClassifyGame(plain, saturday, game, targets->draws[slot]);
          }
          for (const MachinePath path : kMachinePaths) {
            if (!MachineRuns(path)) continue;
            SCOPED_TRACE(PathName(path) + ", " + std::to_string(count) + " targets" + (faulty ? ", faulty" : "") +
                         (saturday ? ", Saturday" : ", Wednesday"));
            WinCounts wins;
            ClassifyAgainstTargets(wins, saturday, game, *targets, path);
            ASSERT_EQ(Classes(wins), Classes(plain));
          }
        }
      }
    }
  }
}

// A game in the same class against every draw of the largest archive: no
// path's counters run over, however many draws of a class come together.
TEST(MachinePathTest, EveryDrawOfTheLargestArchiveInOneClass) {
  auto targets = std::make_unique<TargetDraws>();
  for (int t = 0; t < kMaxArchiveDraws; ++t) AddTargetDraw(*targets, {{1, 2, 3, 4, 5, 6}, 7});
  const struct {
    SixNumbers game;
    std::array<GameCount, 6> classes;  // six, five + ZZ, five, four, three + ZZ, three
  } cases[] = {
      {{1, 2, 3, 4, 10, 11}, {0, 0, 0, kMaxArchiveDraws, 0, 0}},
      {{1, 2, 3, 7, 10, 11}, {0, 0, 0, 0, kMaxArchiveDraws, 0}},
      {{1, 2, 3, 10, 11, 12}, {0, 0, 0, 0, 0, kMaxArchiveDraws}},
  };
  for (const auto& c : cases) {
    for (const MachinePath path : kMachinePaths) {
      if (!MachineRuns(path)) continue;
      SCOPED_TRACE(PathName(path));
      WinCounts wins;
      ClassifyAgainstTargets(wins, true, c.game, *targets, path);
      EXPECT_EQ(Classes(wins), c.classes);
    }
  }
}

TEST(MachinePathTest, VewLinesCountTheSameOnEveryPath) {
  TempWorkingDirectory directory;
  std::mt19937 random(626);
  auto targets = std::make_unique<TargetDraws>();
  std::vector<int> numbers(kNumbers);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (const SystemDefinition& system : kVewSystems) {
    directory.CopyDataFile(system.tableFile);
    const VewTable table = LoadVewTable(system);
    for (const int count : {1, 300, kMaxDraws, kMaxArchiveDraws}) {
      for (const bool saturday : {true, false}) {
        for (int l = 0; l < 3; ++l) {
          // The draws come from nine of the line's numbers and two others;
          // the second line repeats a number.
          std::shuffle(numbers.begin(), numbers.end(), random);
          std::vector<int> line(numbers.begin(), numbers.begin() + system.numberCount);
          if (l == 1) line[0] = line.back();
          std::vector<int> pool(line.end() - 9, line.end());
          pool.insert(pool.end(), numbers.end() - 2, numbers.end());
          RandomTargets(*targets, random, pool, count, false);
          WinCounts baseline;
          CountVewLine(table, system.gameCount, saturday, line, *targets, baseline, MachinePath::kBaseline);
          if (count < kMaxDraws) {
            WinCounts plain;
            CountVewLinePlain(table, system.gameCount, saturday, line, *targets, plain);
            ASSERT_EQ(Classes(baseline), Classes(plain)) << system.systemName;
          }
          for (const MachinePath path : kMachinePaths) {
            if (!MachineRuns(path)) continue;
            SCOPED_TRACE(PathName(path) + ", " + std::string(system.systemName) + ", " + std::to_string(count) +
                         " targets" + (saturday ? ", Saturday" : ", Wednesday"));
            WinCounts wins;
            CountVewLine(table, system.gameCount, saturday, line, *targets, wins, path);
            ASSERT_EQ(Classes(wins), Classes(baseline));
          }
        }
      }
    }
  }
}

TEST(MachinePathTest, VollsystemLinesCountTheSameOnEveryPath) {
  std::mt19937 random(2);
  auto targets = std::make_unique<TargetDraws>();
  std::vector<int> numbers(kNumbers);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (const int count : kTargetCounts) {
    for (const bool faulty : {false, true}) {
      for (const SystemDefinition& system : kVollsysteme) {
        // Distinct numbers 1..49; the draws from nine of the line's numbers
        // and three others, so that every situation is reached.
        std::shuffle(numbers.begin(), numbers.end(), random);
        const std::vector<int> line(numbers.begin(), numbers.begin() + system.numberCount);
        std::vector<int> pool(line.end() - std::min<int>(9, system.numberCount), line.end());
        pool.insert(pool.end(), numbers.end() - 3, numbers.end());
        RandomTargets(*targets, random, pool, count, faulty);
        for (const bool saturday : {true, false}) {
          const WinClassTable& table = VollsystemWinClassTable(system.numberCount, saturday);
          SituationCounts baseline{};
          CountSituations(*targets, line, baseline, MachinePath::kBaseline);
          WinCounts baselineWins;
          EvaluateVollsystemTargets(table, saturday, line, *targets, baselineWins, MachinePath::kBaseline);
          for (const MachinePath path : kMachinePaths) {
            if (!MachineRuns(path)) continue;
            SCOPED_TRACE(PathName(path) + ", " + std::string(system.systemName) + ", " + std::to_string(count) +
                         " targets" + (faulty ? ", faulty" : "") + (saturday ? ", Saturday" : ", Wednesday"));
            SituationCounts counts{};
            CountSituations(*targets, line, counts, path);
            ASSERT_EQ(counts, baseline);
            WinCounts wins;
            EvaluateVollsystemTargets(table, saturday, line, *targets, wins, path);
            ASSERT_EQ(Classes(wins), Classes(baselineWins));
          }
        }
      }
    }
  }
}

}  // namespace
