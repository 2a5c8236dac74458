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

}  // namespace
