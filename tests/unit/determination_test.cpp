// The pure pieces of the number determination: the random generator and its
// combinations, the walk of the systematic and most-drawn methods, and the
// lines of a combination in a game-number file and on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "determine/combination.h"
#include "determine/random_numbers.h"
#include "determine/systematic_numbers.h"
#include "support/combination_of.h"

namespace {

// Reads positions 1 to count in stored order, without sorting, so the comparisons below also check
// the order in which a combination holds its numbers.
std::vector<int> Numbers(const Combination& combination) {
  std::vector<int> numbers;
  for (int position = 1; position <= combination.count; ++position) numbers.push_back(combination.at(position));
  return numbers;
}

// A walk keeps its state as loop values, and WalkPosition turns them into places. Collecting
// places 1 to numberCount gives the plain number list that the tests can compare.
std::vector<int> Positions(const CombinationWalk& walk) {
  std::vector<int> positions;
  for (int place = 1; place <= walk.numberCount; ++place) positions.push_back(WalkPosition(walk, place));
  return positions;
}

// 12:34:56.78: low word 12 x 256 + 34 = 3106, high word 56 x 256 + 78 = 14414.
constexpr std::uint32_t kSeed = 14414u * 65536u + 3106u;

// The hour and the second are the high bytes of their words. 23:59:59.99 gives 0x17 and 0x3B in
// the low word, 0x3B and 0x63 in the high one, hence 0x3B63173B. Midnight gives 0, which has to
// work as a seed like any other.
TEST(RandomGenerator, SeedIsHourMinuteLowSecondHundredthHigh) {
  EXPECT_EQ(TimeSeed({12, 34, 56, 78}), kSeed);
  EXPECT_EQ(TimeSeed({0, 0, 0, 0}), 0u);
  EXPECT_EQ(TimeSeed({23, 59, 59, 99}), 0x3B63173Bu);
}

// From state 0 the first step gives state 1, whose high word is 0, so draw 0. The second gives
// 134775814, whose high word is 2056, and 2056 mod 50 is 6. The third case starts at the largest
// state, where the multiplication must wrap at 32 bits.
TEST(RandomGenerator, FirstDrawsFromKnownStates) {
  struct Case {
    std::uint32_t state;
    std::vector<int> draws;
    std::uint32_t stateAfter;
  };
  // Worked out from state := state x 134775813 + 1 mod 2^32, draw := (state div 65536) mod 50.
  const Case cases[] = {
      {0u, {0, 6, 29, 26, 36, 17}, 2884733762u},
      {kSeed, {15, 17, 34, 43, 15, 7, 32, 21}, 2930893146u},
      {0xFFFFFFFFu, {29, 19, 46, 16, 40}, 3754609368u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    std::uint32_t state = c.state;
    std::vector<int> draws;
    // NextDraw changes the state it is handed, so the calls must share one variable for the draws
    // to follow each other.
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(NextDraw(state));
    EXPECT_EQ(draws, c.draws);
    // A draw keeps just a remainder of the high word, so different states can give equal draws.
    // Comparing the state as well pins all 32 bits.
    EXPECT_EQ(state, c.stateAfter);
  }
}

TEST(RandomGenerator, CombinationFromKnownSeed) {
  // From 0 the first draw 0 is drawn again; from kSeed the fifth draw repeats
  // the first (15) and is replaced by the next one (7).
  EXPECT_EQ(Numbers(RandomCombination(0u, 6)), (std::vector<int>{6, 17, 26, 29, 35, 36}));
  // The first seven draws are 15 17 34 43 15 7 32. Without the second 15 six numbers remain, which
  // come back in ascending order.
  EXPECT_EQ(Numbers(RandomCombination(kSeed, 6)), (std::vector<int>{7, 15, 17, 32, 34, 43}));
  // Nine numbers continue the same sequence: the six from above stay, the eighth draw adds 21, and
  // later draws bring 29 and 35.
  EXPECT_EQ(Numbers(RandomCombination(kSeed, 9)), (std::vector<int>{7, 15, 17, 21, 29, 32, 34, 35, 43}));
}

TEST(RandomGenerator, CombinationsAreDistinctAscendingWithinOneToFortyNine) {
  for (int numberCount : {6, 9, 7, 26}) {
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
      // The factor is odd, so the product modulo 2^32 differs for all 2000 seeds, and it spreads
      // them over both words of the state. The unsigned type makes the wrap well defined.
      const std::uint32_t mixed = seed * 2654435761u;
      const std::vector<int> numbers = Numbers(RandomCombination(mixed, numberCount));
      // Must come first and must stop the test, because front() and back() of an empty vector are
      // undefined.
      ASSERT_EQ(static_cast<int>(numbers.size()), numberCount);
      ASSERT_GE(numbers.front(), 1) << "seed " << mixed << " k " << numberCount;
      ASSERT_LE(numbers.back(), 49) << "seed " << mixed << " k " << numberCount;
      for (std::size_t i = 1; i < numbers.size(); ++i) {
        // Strictly ascending order rules out duplicates, and it makes the two checks of the first
        // and last number hold for those between them.
        ASSERT_LT(numbers[i - 1], numbers[i]) << "seed " << mixed << " k " << numberCount;
      }
    }
  }
}

// The seed alone decides the result, so RandomCombination may carry nothing over from one call to
// the next.
TEST(RandomGenerator, SameSeedGivesSameCombination) {
  EXPECT_EQ(Numbers(RandomCombination(kSeed, 7)), Numbers(RandomCombination(kSeed, 7)));
}

TEST(CombinationWalk, PositionsAtListedCombinationNumbers) {
  struct Case {
    int numberCount;
    int combinationNumber;
    std::vector<int> positions;
  };
  // Six loop values drive the walk, and the places after the sixth continue it without gaps. The
  // cases sit around the point where the sixth value runs out. For 7 numbers it runs from 6 to 48,
  // which is 43 combinations, so number 44 moves the fifth place to 6 and restarts the sixth at 7.
  const Case cases[] = {
      {6, 1, {1, 2, 3, 4, 5, 6}},
      {6, 2, {1, 2, 3, 4, 5, 7}},
      {6, 25, {1, 2, 3, 4, 5, 30}},
      {6, 44, {1, 2, 3, 4, 5, 49}},
      {6, 45, {1, 2, 3, 4, 6, 7}},
      {7, 1, {1, 2, 3, 4, 5, 6, 7}},
      {7, 2, {1, 2, 3, 4, 5, 7, 8}},
      {7, 25, {1, 2, 3, 4, 5, 30, 31}},
      {7, 43, {1, 2, 3, 4, 5, 48, 49}},
      {7, 44, {1, 2, 3, 4, 6, 7, 8}},
      {7, 45, {1, 2, 3, 4, 6, 8, 9}},
      {9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {9, 2, {1, 2, 3, 4, 5, 7, 8, 9, 10}},
      {9, 25, {1, 2, 3, 4, 5, 30, 31, 32, 33}},
      {9, 41, {1, 2, 3, 4, 5, 46, 47, 48, 49}},
      {9, 42, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
      {9, 44, {1, 2, 3, 4, 6, 9, 10, 11, 12}},
      {9, 45, {1, 2, 3, 4, 6, 10, 11, 12, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "k " << c.numberCount << " combination " << c.combinationNumber);
    CombinationWalk walk = StartWalk(c.numberCount);
    // StartWalk already stands on combination 1, so combination n is n - 1 steps away.
    for (int n = 1; n < c.combinationNumber; ++n) ASSERT_TRUE(AdvanceWalk(walk));
    EXPECT_EQ(Positions(walk), c.positions);
  }
}

TEST(CombinationWalk, WalksAllCombinationsThenStopsAtTheLast) {
  struct Case {
    int numberCount;
    long long combinations;  // C(55 - k, 6)
    std::vector<int> last;
  };
  const Case cases[] = {
      {6, 13983816, {44, 45, 46, 47, 48, 49}},
      {7, 12271512, {43, 44, 45, 46, 47, 48, 49}},
      {9, 9366819, {41, 42, 43, 44, 45, 46, 47, 48, 49}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numberCount);
    CombinationWalk walk = StartWalk(c.numberCount);
    // The starting combination counts too, although no AdvanceWalk call reports it.
    long long count = 1;
    int largestSixth = 6;
    while (AdvanceWalk(walk)) {
      ++count;
      largestSixth = std::max(largestSixth, walk.loop[5]);
    }
    EXPECT_EQ(count, c.combinations);
    // The k - 6 places after the sixth must still fit below 50, so the sixth ends at 49 - (k - 6).
    // For k = 9 that is 46, followed by 47 48 49.
    EXPECT_EQ(largestSixth, 55 - c.numberCount);
    EXPECT_EQ(Positions(walk), c.last);
    // A further step at the end is refused again and leaves the walk where it was, neither
    // wrapping round nor running past 49.
    EXPECT_FALSE(AdvanceWalk(walk));
    EXPECT_EQ(Positions(walk), c.last);
  }
}

// In the file line the numbers stand two characters wide with no gap, between two stars. On paper
// the place is right-aligned before the bracket and blanks part the numbers, which keep the order
// given, as the unsorted second combination shows.
TEST(CombinationLines, GameNumberFileLineAndPrintedLine) {
  const Combination six = CombinationOf({3, 7, 14, 21, 33, 45});
  EXPECT_EQ(GameNumberLine(six), "* 3 714213345*\r\n");
  EXPECT_EQ(PrintedLine(1, six), " 1) 3  7 14 21 33 45\r\n");
  EXPECT_EQ(PrintedLine(12, CombinationOf({32, 38, 26, 25, 49, 1})), "12)32 38 26 25 49  1\r\n");

  const std::string nine = GameNumberLine(CombinationOf({1, 2, 3, 4, 5, 7, 8, 9, 10}));
  EXPECT_EQ(nine, "* 1 2 3 4 5 7 8 910*\r\n");
  // Two stars and nine fields of two characters make 20, plus carriage return and line feed.
  EXPECT_EQ(nine.size(), 20u + 2u);

  std::vector<int> numbers;
  // 24 to 49 are 26 numbers, so the line is 2 + 26 x 2 = 54 characters long before its line end.
  for (int n = 24; n <= 49; ++n) numbers.push_back(n);
  const std::string twentySix = GameNumberLine(CombinationOf(numbers));
  EXPECT_EQ(twentySix.size(), 54u + 2u);
  EXPECT_EQ(twentySix, "*2425262728293031323334353637383940414243444546474849*\r\n");
}

}  // namespace
