// The win class of one game, on both draw days, by the counting rule and by
// the bit sets of a whole range of draws.
#include "evaluate/win_counts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "evaluate/target_draws.h"
#include "support/archive_fill.h"

namespace {

using Counter = GameCount WinCounts::*;

struct ClassCase {
  std::string name;
  SixNumbers game;
  SixNumbers draw;
  int zz;
  Counter saturday;  // nullptr: counted nowhere
  Counter wednesday;
};

const SixNumbers kDraw{1, 2, 3, 4, 5, 6};

const std::vector<ClassCase> kClassCases = {
    {"SixHits", {1, 2, 3, 4, 5, 6}, kDraw, 7, &WinCounts::six, &WinCounts::six},
    {"SixHitsInAnyOrder", {6, 4, 2, 1, 3, 5}, kDraw, 7, &WinCounts::six, &WinCounts::six},
    {"FiveHitsAndZZ", {1, 2, 3, 4, 5, 7}, kDraw, 7, &WinCounts::fivePlusZZ, &WinCounts::fivePlusZZ},
    {"FiveHits", {1, 2, 3, 4, 5, 8}, kDraw, 7, &WinCounts::five, &WinCounts::five},
    {"FourHitsAndZZ", {1, 2, 3, 4, 7, 8}, kDraw, 7, &WinCounts::four, &WinCounts::four},
    {"ThreeHitsAndZZ", {1, 2, 3, 7, 10, 11}, kDraw, 7, &WinCounts::threePlusZZ, &WinCounts::three},
    {"ThreeHits", {1, 2, 3, 8, 10, 11}, kDraw, 7, &WinCounts::three, &WinCounts::three},
    {"TwoHitsAndZZ", {1, 2, 7, 10, 11, 12}, kDraw, 7, nullptr, nullptr},
    {"NoHit", {10, 11, 12, 13, 14, 15}, kDraw, 7, nullptr, nullptr},
    // A Saturday draw without additional number: an unreadable field (0)
    // does not hold it.
    {"ZZZeroFiveHits", {1, 2, 3, 4, 5, 0}, kDraw, 0, &WinCounts::five, &WinCounts::five},
    {"ZZZeroThreeHits", {1, 2, 3, 0, 10, 11}, kDraw, 0, &WinCounts::three, &WinCounts::three},
    {"ZZHeldTwiceIsNotHeld", {1, 2, 3, 7, 7, 10}, kDraw, 7, &WinCounts::three, &WinCounts::three},
    {"RepeatedDrawnNumberCountsEachCopy", {1, 1, 2, 3, 4, 5}, kDraw, 7, &WinCounts::six, &WinCounts::six},
    {"RepeatedDrawnNumberWithZZ", {1, 1, 2, 3, 4, 7}, kDraw, 7, &WinCounts::fivePlusZZ, &WinCounts::fivePlusZZ},
    {"NumberDrawnTwiceIsNoHit", {1, 2, 3, 4, 5, 6}, {1, 1, 2, 3, 4, 5}, 7, &WinCounts::four, &WinCounts::four},
    {"OutOfRangeNumbersNeverHit", {99, 0, 3, 4, 5, 6}, kDraw, 7, &WinCounts::four, &WinCounts::four},
    {"UnreadableFieldsNeverHit", {0, 0, 0, 4, 5, 6}, kDraw, 7, &WinCounts::three, &WinCounts::three},
};

// The classes as one array, for comparing whole results.
std::array<GameCount, 6> Classes(const WinCounts& w) {
  return {w.six, w.fivePlusZZ, w.five, w.four, w.threePlusZZ, w.three};
}

class ClassifyGameTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassifyGameTest, CountsOneGameInItsClassOnBothDays) {
  const ClassCase& c = GetParam();
  for (const bool saturday : {true, false}) {
    SCOPED_TRACE(saturday ? "Saturday" : "Wednesday");
    WinCounts wins;
    ClassifyGame(wins, saturday, c.game, {c.draw, c.zz});
    WinCounts expected;
    if (const Counter counter = saturday ? c.saturday : c.wednesday) expected.*counter = 1;
    EXPECT_EQ(Classes(wins), Classes(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassifyGameTest, ::testing::ValuesIn(kClassCases),
                         [](const auto& info) { return info.param.name; });

TEST(ClassifyGameTest, AddsToWhatIsCountedAndClearStartsAgain) {
  WinCounts wins;
  ClassifyGame(wins, true, {1, 2, 3, 4, 5, 6}, {kDraw, 7});
  ClassifyGame(wins, true, {1, 2, 3, 4, 5, 6}, {kDraw, 7});
  ClassifyGame(wins, true, {1, 2, 3, 8, 9, 7}, {kDraw, 7});
  EXPECT_EQ(Classes(wins), (std::array<GameCount, 6>{2, 0, 0, 0, 1, 0}));
  ClearWinCounts(wins);
  EXPECT_EQ(Classes(wins), (std::array<GameCount, 6>{}));
}

// The bit-set evaluation of a range must give exactly what the counting rule
// gives draw by draw, also for duplicates, 0 and numbers beyond 49 or 63.
struct NumberSource {
  std::string name;
  std::vector<int> values;  // numbers are drawn from these
};

TEST(ClassifyAgainstTargetsTest, EqualsTheCountingRuleDrawByDraw) {
  std::vector<int> valid;
  for (int n = 1; n <= 49; ++n) valid.push_back(n);
  const std::vector<NumberSource> sources = {
      {"valid numbers", valid},
      {"few numbers, many duplicates and hits", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"0, beyond 49 and beyond 63", {0, 1, 2, 3, 4, 5, 6, 7, 49, 63, 64, 99, -5}},
  };
  std::mt19937 random(4711);
  for (const NumberSource& games : sources) {
    for (const NumberSource& draws : sources) {
      SCOPED_TRACE("games from " + games.name + ", draws from " + draws.name);
      std::uniform_int_distribution<std::size_t> gamePick(0, games.values.size() - 1);
      std::uniform_int_distribution<std::size_t> drawPick(0, draws.values.size() - 1);
      const auto pickSix = [&](std::uniform_int_distribution<std::size_t>& pick, const std::vector<int>& values) {
        SixNumbers six{};
        for (int& n : six) n = values[pick(random)];
        return six;
      };
      TargetDraws targets;
      for (int i = 0; i < 200; ++i) {
        const int zz = i % 10 == 0 ? 0 : draws.values[drawPick(random)];
        AddTargetDraw(targets, {pickSix(drawPick, draws.values), zz});
      }
      for (const bool saturday : {true, false}) {
        for (int g = 0; g < 200; ++g) {
          const SixNumbers game = pickSix(gamePick, games.values);
          WinCounts fast, exact;
          ClassifyAgainstTargets(fast, saturday, game, targets);
          for (int i = 0; i < targets.count; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            ClassifyGame(exact, saturday, game, targets.draws[slot]);
          }
          ASSERT_EQ(Classes(fast), Classes(exact));
        }
      }
    }
  }
}

TEST(ClassifyAgainstTargetsTest, TakesTheArchivedDrawsOfTheRange) {
  DrawArchive archive;
  FillArchive(archive,
              {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 9, 6}, {1, 2, 3, 10, 11, 12, 0}, {40, 41, 42, 43, 44, 45, 46}});
  TargetDraws targets;
  AddArchivedDraws(targets, archive, {2, 3});
  ASSERT_EQ(targets.count, 2);
  WinCounts wins;
  ClassifyAgainstTargets(wins, true, {1, 2, 3, 4, 5, 6}, targets);
  // Draw 2: five hits and ZZ 6; draw 3: three hits, ZZ 0; draws 1 and 4 are outside.
  EXPECT_EQ(Classes(wins), (std::array<GameCount, 6>{0, 1, 0, 0, 0, 1}));
}

}  // namespace
