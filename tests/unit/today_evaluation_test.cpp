// Today's rules and their evaluation: the classes and the money by date; the
// exact class counts of all 13,983,816 games against one draw; a ticket's
// money on a small archive worked out by hand; VEW and Vollsystem lines
// against their games classified one by one; every machine path against the
// plain rule on random dated archives.
#include "evaluate/today_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "evaluate/win_class_table.h"
#include "support/temp_directory.h"
#include "systems/system_catalogue.h"

namespace {

using Classes = std::array<GameCount, kTodayClasses>;

DatedDraw Draw(DrawDate date, SixNumbers numbers, int superzahl, Quotas quotas = kNoQuotas) {
  return {date, {numbers, 0}, superzahl, quotas};
}

std::unique_ptr<TodayTargets> Targets(int superzahl, std::int64_t feeCents = 0) {
  auto targets = std::make_unique<TodayTargets>();
  targets->ticket = {superzahl, feeCents};
  return targets;
}

TEST(TodayRules, ClassOfHitsAndSuperzahl) {
  // Per hits 0..6: the class without and with the Superzahl.
  const int expected[7][2] = {{0, 0}, {0, 0}, {0, 9}, {8, 7}, {6, 5}, {4, 3}, {2, 1}};
  for (int hits = 0; hits <= 6; ++hits) {
    EXPECT_EQ(TodayClass(hits, false), expected[hits][0]) << hits;
    EXPECT_EQ(TodayClass(hits, true), expected[hits][1]) << hits;
  }
  EXPECT_EQ(TodayClass(7, true), 0);
  EXPECT_TRUE(SuperzahlMatches(3, 3));
  EXPECT_FALSE(SuperzahlMatches(3, 4));
  EXPECT_FALSE(SuperzahlMatches(kNoSuperzahl, kNoSuperzahl));
  EXPECT_FALSE(SuperzahlMatches(0, kNoSuperzahl));
}

TEST(TodayRules, PricesAndFixedPayoutChangeOnTheirDates) {
  struct DateCase {
    DrawDate date;
    bool money;
    std::int64_t price, class9;
  };
  const DateCase cases[] = {
      {{2013, 5, 1}, false, 0, 0},     {{2013, 5, 4}, true, 100, 500}, {{2020, 9, 19}, true, 100, 500},
      {{2020, 9, 23}, true, 120, 600}, {{2024, 1, 3}, true, 120, 600}, {{1991, 12, 7}, false, 0, 0},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(DateText(c.date));
    EXPECT_EQ(CountsMoney(c.date), c.money);
    EXPECT_EQ(FieldPriceCents(c.date), c.price);
    EXPECT_EQ(FixedClass9Cents(c.date), c.class9);
  }
}

TEST(TodayRules, PayoutOfEachClassFromItsQuota) {
  Quotas quotas = kNoQuotas;
  for (std::size_t i = 0; i < quotas.size(); ++i) quotas[i] = 1000 + static_cast<std::int64_t>(i);
  DatedDraw draw = Draw({2021, 3, 6}, {1, 2, 3, 4, 5, 6}, 0, quotas);
  // 6+SZ, 6, 5+SZ, 5, 4+SZ, 4, 3+SZ, 3 at their places in kQuotaKeys; 2+SZ fixed.
  const std::int64_t expected[] = {1000, 1001, 1002, 1004, 1005, 1007, 1008, 1010, 600};
  for (int c = 1; c <= kTodayClasses; ++c) EXPECT_EQ(TodayPayoutCents(draw, c), expected[c - 1]) << c;
  for (std::size_t c = 0; c < kTodayQuotaIndex.size(); ++c) {
    EXPECT_EQ(kQuotaKeys[static_cast<std::size_t>(kTodayQuotaIndex[c])], kTodayClassKeys[c]);
  }
  draw.quotas[0] = 0;
  draw.quotas[10] = kNoQuota;
  EXPECT_EQ(TodayPayoutCents(draw, 1), kNoQuota);
  EXPECT_EQ(TodayPayoutCents(draw, 8), kNoQuota);
}

// All 13,983,816 games against one draw, each classified on its own, with a
// ticket digit equal to the draw's Superzahl and with another; and the
// Vollsystem of all 49 numbers by its binomial counts.
TEST(TodayRules, ExactClassCountsOfAllGames) {
  const SixNumbers drawn = {3, 11, 17, 29, 38, 46};
  std::uint64_t drawMask = 0;
  for (const int n : drawn) drawMask |= std::uint64_t{1} << n;
  Classes matching{}, other{};
  int g[6];
  for (g[0] = 1; g[0] <= 44; ++g[0])
    for (g[1] = g[0] + 1; g[1] <= 45; ++g[1])
      for (g[2] = g[1] + 1; g[2] <= 46; ++g[2])
        for (g[3] = g[2] + 1; g[3] <= 47; ++g[3])
          for (g[4] = g[3] + 1; g[4] <= 48; ++g[4])
            for (g[5] = g[4] + 1; g[5] <= 49; ++g[5]) {
              std::uint64_t game = 0;
              for (const int n : g) game |= std::uint64_t{1} << n;
              const int hits = std::popcount(game & drawMask);
              if (const int c = TodayClass(hits, true)) ++matching[static_cast<std::size_t>(c - 1)];
              if (const int c = TodayClass(hits, false)) ++other[static_cast<std::size_t>(c - 1)];
            }
  EXPECT_EQ(matching, (Classes{1, 0, 258, 0, 13545, 0, 246820, 0, 1851150}));
  EXPECT_EQ(other, (Classes{0, 1, 0, 258, 0, 13545, 0, 246820, 0}));
  // The ten ticket digits against one draw: one matches, nine do not.
  Classes all{};
  for (std::size_t c = 0; c < kTodayClasses; ++c) all[c] = matching[c] + 9 * other[c];
  EXPECT_EQ(all, (Classes{1, 9, 258, 2322, 13545, 121905, 246820, 2221380, 1851150}));
  EXPECT_EQ(std::accumulate(all.begin(), all.end(), GameCount{0}), 4457390);

  EXPECT_EQ(TodayVollsystemBets(49, 6, true), matching);
  EXPECT_EQ(TodayVollsystemBets(49, 6, false), other);
}

// Four draws around the dates the rules change, the ticket's Superzahl 3, a
// fee of 20 cents, two Normal lines.
TEST(TodayEvaluation, MoneyOfASmallArchiveByHand) {
  Quotas quotas = kNoQuotas;
  quotas[7] = 4000;   // 4
  quotas[10] = 1000;  // 3
  quotas[8] = 2500;   // 3+SZ
  Quotas unknown = kNoQuotas;
  unknown[10] = 0;  // 3 known as 0: "ohne Quote"
  const std::vector<DatedDraw> archive = {
      Draw({2013, 5, 1}, {1, 2, 3, 4, 5, 6}, 3, quotas),       // before money: counted, not valued
      Draw({2013, 5, 4}, {1, 2, 3, 10, 11, 12}, 3, quotas),    // price 100, class 9 500
      Draw({2020, 9, 19}, {1, 2, 3, 4, 13, 14}, 5, unknown),   // price 100
      Draw({2020, 9, 23}, {1, 2, 20, 21, 22, 23}, 3, quotas),  // price 120, class 9 600
  };
  auto targets = Targets(3, 20);
  AddSelectedDraws(*targets, archive, {{1990, 1, 1}, {2030, 1, 1}, TodayDays::kBoth});
  ASSERT_EQ(targets->count, 4);
  EXPECT_EQ(targets->moneyDraws, 3);
  const std::vector<std::vector<int>> lines = {{1, 2, 3, 4, 30, 31}, {1, 2, 13, 41, 42, 43}};
  for (const MachinePath path : kMachinePaths) {
    if (!MachineRuns(path)) continue;
    for (const bool plain : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(path)) + (plain ? " plain" : " kernel"));
      TodayResult result = StartTodayResult(*targets);
      EXPECT_EQ(result.draws, 4);
      for (const std::vector<int>& line : lines) {
        plain ? AddTodayNormalLinePlain(result, *targets, line) : AddTodayNormalLine(result, *targets, line, path);
      }
      // Line 1: 4+SZ (not valued), 3+SZ (2500), 4 (no quota), 2+SZ (600).
      // Line 2: 2+SZ (not valued), 2+SZ (500), 3 (quota 0), 2+SZ (600).
      EXPECT_EQ(result.classes, (Classes{0, 0, 0, 0, 1, 1, 1, 1, 4}));
      EXPECT_EQ(result.lines, 2);
      EXPECT_EQ(result.games, 2);
      // Fields 2 x (100 + 100 + 120), fee 3 x 20.
      EXPECT_EQ(result.stakeCents, 2 * 320 + 60);
      EXPECT_EQ(result.winCents, 2500 + 600 + 500 + 600);
      EXPECT_EQ(result.withoutQuota, 2);
    }
  }
}

// A ticket without lines costs nothing, not even its fee; a draw that the
// dated archive could not hold is refused.
TEST(TodayEvaluation, EmptyTicketAndFaultyDraws) {
  auto targets = Targets(4, 50);
  AddTodayDraw(*targets, Draw({2021, 1, 2}, {1, 2, 3, 4, 5, 6}, 4));
  const TodayResult empty = StartTodayResult(*targets);
  EXPECT_EQ(empty.draws, 1);
  EXPECT_EQ(empty.stakeCents, 0);
  TodayResult one = empty;
  AddTodayNormalLine(one, *targets, std::vector<int>{1, 2, 40, 41, 42, 43});
  EXPECT_EQ(one.stakeCents, 120 + 50);
  EXPECT_EQ(one.winCents, 600);
  for (const SixNumbers& faulty :
       {SixNumbers{1, 2, 3, 4, 5, 50}, SixNumbers{0, 2, 3, 4, 5, 6}, SixNumbers{1, 1, 3, 4, 5, 6}}) {
    EXPECT_THROW(AddTodayDraw(*targets, Draw({2021, 1, 6}, faulty, 4)), RuntimeError);
  }
  // Nothing of them stays behind.
  EXPECT_EQ(targets->count, 1);
  TodayResult again = empty;
  AddTodayNormalLine(again, *targets, std::vector<int>{1, 2, 3, 4, 5, 50});
  EXPECT_EQ(again.classes, (Classes{0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(TodayEvaluation, SelectionByDatesAndDays) {
  std::vector<DatedDraw> archive;
  for (DrawDate date{2013, 4, 27}; archive.size() < 10; date = AddDays(date, IsWednesday(date) ? 3 : 4)) {
    archive.push_back(Draw(date, {1, 2, 3, 4, 5, 6}, 1));
  }
  // 27.04 Sa, 01.05 Mi, 04.05 Sa, 08.05 Mi, 11.05 Sa, ...
  const struct {
    TodaySelection selection;
    int count;
  } cases[] = {
      {{{2013, 5, 1}, {2013, 5, 11}, TodayDays::kBoth}, 4},
      {{{2013, 5, 1}, {2013, 5, 11}, TodayDays::kWednesday}, 2},
      {{{2013, 5, 2}, {2013, 5, 11}, TodayDays::kSaturday}, 2},
      {{{2013, 5, 12}, {2013, 5, 11}, TodayDays::kBoth}, 0},
  };
  for (const auto& c : cases) {
    auto targets = Targets(1);
    AddSelectedDraws(*targets, archive, c.selection);
    EXPECT_EQ(targets->count, c.count);
  }
}

// Dated draws on consecutive draw days around 04.05.2013 (or from 1955 for a
// long archive), numbers mostly from the pool so that every class is
// reached, Superzahlen 0..9 and now and then none, quotas known, 0 or
// unknown.
std::vector<DatedDraw> RandomArchive(std::mt19937& random, std::vector<int> pool, int count) {
  std::vector<DatedDraw> archive;
  DrawDate date = count > 3000 ? DrawDate{1955, 10, 9} : AddDays(DrawDate{2013, 5, 4}, -7 * (count / 4));
  std::vector<int> others(49);
  std::iota(others.begin(), others.end(), 1);
  for (int d = 0; d < count; ++d) {
    std::shuffle(pool.begin(), pool.end(), random);
    std::shuffle(others.begin(), others.end(), random);
    SixNumbers numbers{};
    std::size_t taken = 0;
    for (std::size_t i = 0; i < 6; ++i) {
      const std::vector<int>& from = random() % 4 == 0 ? others : pool;
      for (std::size_t j = 0;; ++j) {
        const int n = from[(i + j) % from.size()];
        if (std::find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(taken), n) ==
            numbers.begin() + static_cast<std::ptrdiff_t>(taken)) {
          numbers[taken++] = n;
          break;
        }
      }
    }
    std::sort(numbers.begin(), numbers.end());
    Quotas quotas{};
    for (std::int64_t& quota : quotas) {
      const unsigned kind = random() % 8;
      quota = kind == 0 ? kNoQuota : kind == 1 ? 0 : static_cast<std::int64_t>(random() % 100000000);
    }
    archive.push_back(Draw(date, numbers, random() % 12 == 0 ? kNoSuperzahl : static_cast<int>(random() % 10), quotas));
    date = AddDays(date, IsWednesday(date) ? 3 : 4);
  }
  return archive;
}

std::string PathName(MachinePath path) {
  const char* names[] = {"baseline", "popcnt", "avx2"};
  return names[static_cast<int>(path)];
}

constexpr int kDrawCounts[] = {1, 2, 70, 300, 5000, kMaxDatedDraws};

// Runs check(targets, random) for archives of every length, each with a
// ticket of a random Superzahl (or none) and fee.
template <typename Check>
void OnRandomArchives(unsigned seed, const std::vector<int>& pool, Check check) {
  std::mt19937 random(seed);
  for (const int count : kDrawCounts) {
    const int superzahl = random() % 11 == 10 ? kNoSuperzahl : static_cast<int>(random() % 10);
    auto targets = Targets(superzahl, static_cast<std::int64_t>(random() % 50));
    const std::vector<DatedDraw> archive = RandomArchive(random, pool, count);
    AddSelectedDraws(*targets, archive, {{1900, 1, 1}, {2100, 1, 1}, TodayDays::kBoth});
    SCOPED_TRACE(std::to_string(count) + " draws, Superzahl " + std::to_string(superzahl));
    check(*targets, random);
    if (::testing::Test::HasFailure()) return;
  }
}

// The kernel on every path this processor runs gives the plain rule's result.
template <typename Kernel, typename Plain>
void ExpectKernelAsPlain(const TodayTargets& targets, Kernel kernel, Plain plain) {
  TodayResult expected = StartTodayResult(targets);
  plain(expected);
  for (const MachinePath path : kMachinePaths) {
    if (!MachineRuns(path)) continue;
    SCOPED_TRACE(PathName(path));
    TodayResult result = StartTodayResult(targets);
    kernel(result, path);
    EXPECT_EQ(result.classes, expected.classes);
    EXPECT_EQ(result, expected);
  }
}

TEST(TodayEvaluation, NormalLinesOnEveryPathAsThePlainRule) {
  const std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  OnRandomArchives(20, pool, [&](const TodayTargets& targets, std::mt19937& random) {
    for (int g = 0; g < 30; ++g) {
      // Numbers of the pool and beside it, repeated now and then; some lines
      // with an unreadable field (0) or a number beyond 49.
      std::vector<int> line(6);
      for (int& n : line) n = 1 + static_cast<int>(random() % 12);
      if (g % 10 == 9) line[random() % 6] = g % 20 == 9 ? 0 : 55;
      ExpectKernelAsPlain(
          targets, [&](TodayResult& r, MachinePath path) { AddTodayNormalLine(r, targets, line, path); },
          [&](TodayResult& r) { AddTodayNormalLinePlain(r, targets, line); });
    }
  });
}

// A line of the system's count of numbers from the pool and beside it; one
// in ten with an unreadable field, one in ten repeating a number.
std::vector<int> RandomLine(std::mt19937& random, std::vector<int> numbers, int count, int trial) {
  std::shuffle(numbers.begin(), numbers.end(), random);
  std::vector<int> line(numbers.begin(), numbers.begin() + count);
  if (trial % 10 == 3) line[random() % line.size()] = 0;
  if (trial % 10 == 7) line[random() % line.size()] = line[random() % line.size()];
  return line;
}

std::vector<int> Numbers(int first, int last) {
  std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

TEST(TodayEvaluation, VewLinesOnEveryPathAsThePlainRule) {
  TempWorkingDirectory directory;
  for (const SystemDefinition& system : kVewSystems) {
    SCOPED_TRACE(std::string(system.systemName));
    directory.CopyDataFile(system.tableFile);
    const VewTable table = LoadVewTable(system);
    const std::vector<int> pool = Numbers(1, system.numberCount + 3);
    OnRandomArchives(system.numberCount, pool, [&](const TodayTargets& targets, std::mt19937& random) {
      for (int trial = 0; trial < 6; ++trial) {
        const std::vector<int> line = RandomLine(random, pool, system.numberCount, trial);
        ExpectKernelAsPlain(
            targets,
            [&](TodayResult& r, MachinePath path) { AddTodayVewLine(r, targets, table, system.gameCount, line, path); },
            [&](TodayResult& r) { AddTodayVewLinePlain(r, targets, table, system.gameCount, line); });
      }
    });
  }
}

TEST(TodayEvaluation, VollsystemLinesOnEveryPathAsThePlainRule) {
  for (const SystemDefinition& system : kVollsysteme) {
    SCOPED_TRACE(std::string(system.systemName));
    const std::vector<int> pool = Numbers(1, system.numberCount + 3);
    OnRandomArchives(system.numberCount, pool, [&](const TodayTargets& targets, std::mt19937& random) {
      for (int trial = 0; trial < 6; ++trial) {
        const std::vector<int> line = RandomLine(random, pool, system.numberCount, trial);
        ExpectKernelAsPlain(
            targets, [&](TodayResult& r, MachinePath path) { AddTodayVollsystemLine(r, targets, line, path); },
            [&](TodayResult& r) { AddTodayVollsystemLinePlain(r, targets, line); });
      }
    });
  }
}

// What the games of a line win, each played as a Normal line on its own:
// the classes and the money (the fee counted once, as for one ticket).
TodayResult GamesOneByOne(const TodayTargets& targets, const std::vector<std::vector<int>>& games) {
  TodayResult result = StartTodayResult(targets);
  for (const std::vector<int>& game : games) AddTodayNormalLinePlain(result, targets, game);
  result.lines = 1;
  return result;
}

TEST(TodayEvaluation, VewAndVollsystemLinesAsTheirGamesOneByOne) {
  TempWorkingDirectory directory;
  std::mt19937 random(626);
  const std::vector<int> all = Numbers(1, 49);
  for (const SystemDefinition& system : kVewSystems) {
    SCOPED_TRACE(std::string(system.systemName));
    directory.CopyDataFile(system.tableFile);
    const VewTable table = LoadVewTable(system);
    const std::vector<int> pool = Numbers(1, system.numberCount + 2);
    auto targets = Targets(static_cast<int>(random() % 10), 7);
    AddSelectedDraws(*targets, RandomArchive(random, pool, 300), {});
    for (int trial = 0; trial < 5; ++trial) {
      std::vector<int> line = RandomLine(random, pool, system.numberCount, 0);
      std::vector<std::vector<int>> games;
      for (int k = 1; k <= system.gameCount; ++k) {
        std::vector<int> game;
        for (int row = 1; row <= system.numberCount; ++row) {
          if (table.at(row, k) == 1) game.push_back(line[static_cast<std::size_t>(row - 1)]);
        }
        games.push_back(game);
      }
      TodayResult result = StartTodayResult(*targets);
      AddTodayVewLine(result, *targets, table, system.gameCount, line);
      EXPECT_EQ(result, GamesOneByOne(*targets, games));
    }
  }
  for (const SystemDefinition& system : kVollsysteme) {
    SCOPED_TRACE(std::string(system.systemName));
    const std::vector<int> pool = Numbers(1, system.numberCount + 2);
    auto targets = Targets(static_cast<int>(random() % 10), 7);
    AddSelectedDraws(*targets, RandomArchive(random, pool, 40), {});
    std::vector<int> line = RandomLine(random, pool, system.numberCount, 0);
    std::vector<std::vector<int>> games;
    std::vector<bool> chosen(line.size(), false);
    std::fill(chosen.begin(), chosen.begin() + 6, true);
    do {
      std::vector<int> game;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (chosen[i]) game.push_back(line[i]);
      }
      games.push_back(game);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    ASSERT_EQ(static_cast<int>(games.size()), system.gameCount);
    TodayResult result = StartTodayResult(*targets);
    AddTodayVollsystemLine(result, *targets, line);
    EXPECT_EQ(result, GamesOneByOne(*targets, games));
  }
}

}  // namespace
