// The pure parts of the statistics screens: number ranges and time span.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "stats/number_ranges.h"
#include "stats/time_span.h"
#include "support/archive_fill.h"

namespace {

using Values = std::array<int, 7>;

// Widens the bytes so that they can be compared with Values, and so that GoogleTest prints numbers
// instead of characters when a comparison fails.
Values AsInts(const std::array<std::uint8_t, 7>& bytes) {
  Values values{};
  for (std::size_t i = 0; i < bytes.size(); ++i) values[i] = bytes[i];
  return values;
}

// Smallest and largest are found for each position on its own, over a range that includes both
// ends. Over all four draws the first position holds 3 1 5 2, which gives 1 and 5. The ZZ column
// holds 12 0 33 0 and gives 1 and 33, since a 0 shows as 1.
TEST(NumberRanges, SmallestAndLargestOfEachPosition) {
  DrawArchive archive;
  FillArchive(archive, {
                           {3, 10, 20, 30, 40, 45, 12},
                           {1, 9, 22, 28, 41, 49, 0},
                           {5, 15, 25, 35, 44, 48, 33},
                           {2, 11, 21, 29, 42, 46, 0},
                       });
  const struct {
    const char* name;
    int first, last;
    Values smallest, largest;
  } cases[] = {
      {"all draws; a ZZ of 0 shows as smallest 1", 1, 4, {1, 9, 20, 28, 40, 45, 1}, {5, 15, 25, 35, 44, 49, 33}},
      {"one draw: its values at both ends", 3, 3, {5, 15, 25, 35, 44, 48, 33}, {5, 15, 25, 35, 44, 48, 33}},
      {"one draw with ZZ 0", 2, 2, {1, 9, 22, 28, 41, 49, 1}, {1, 9, 22, 28, 41, 49, 1}},
      {"every ZZ 0: smallest and largest Z are 1", 4, 4, {2, 11, 21, 29, 42, 46, 1}, {2, 11, 21, 29, 42, 46, 1}},
      {"middle draws", 2, 3, {1, 9, 22, 28, 41, 48, 1}, {5, 15, 25, 35, 44, 49, 33}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NumberRanges ranges = FindNumberRanges(archive, {c.first, c.last});
    EXPECT_EQ(AsInts(ranges.smallest), c.smallest);
    EXPECT_EQ(AsInts(ranges.largest), c.largest);
  }
}

// Draw k holds the seven numbers 7*(k mod 7)+1 .. 7*(k mod 7)+7, so any seven
// consecutive draws hold all 49 numbers once.
std::vector<Draw> Blocks(int count) {
  std::vector<Draw> draws;
  for (int k = 1; k <= count; ++k) {
    // Draw 7 gives base 0 and the numbers 1 to 7, draw 1 gives 8 to 14, and draw 6 gives 43 to 49.
    const int base = 7 * (k % 7);
    draws.push_back({base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7});
  }
  return draws;
}

TEST(TimeSpan, GoesBackUntilTheDrawThatCompletesTheSet) {
  DrawArchive blocks;
  FillArchive(blocks, Blocks(120));
  // Draws 3..9 bring 1..49; draw 2 adds the last three, 47 48 49.
  DrawArchive repeats;
  // Going back from draw 9, draws 9 to 3 bring 1 to 46, some of them twice. Draw 2 supplies 47 48
  // 49, so the span ends there and draw 1 is not needed.
  FillArchive(repeats, {
                           {1, 2, 3, 4, 5, 6, 7},
                           {2, 3, 5, 47, 48, 49, 4},
                           {41, 42, 43, 44, 45, 46, 1},
                           {34, 35, 36, 37, 38, 39, 40},
                           {27, 28, 29, 30, 31, 32, 33},
                           {20, 21, 22, 23, 24, 25, 26},
                           {13, 14, 15, 16, 17, 18, 19},
                           {1, 2, 8, 9, 10, 11, 12},
                           {1, 2, 3, 4, 5, 6, 7},
                       });
  // A ZZ of 0 is no number: draw 12 loses its 42, which comes back with draw 5.
  DrawArchive zeroZZ = blocks;
  // Changes a copy, so that the cases on blocks keep their full draws.
  zeroZZ.at(kZZ, 12) = 0;
  // Only 48 numbers ever drawn: draw 1 is reached without completion.
  DrawArchive incomplete;
  FillArchive(incomplete, Blocks(20));
  for (int k = 1; k <= 20; ++k) {
    for (int field = 0; field <= kZZ; ++field) {
      // 49 stands in draws 6, 13 and 20 alone. Replacing it by 48 leaves these draws with 48 twice
      // and the set without 49.
      if (incomplete.at(field, k) == 49) incomplete.at(field, k) = 48;
    }
  }
  // The span runs from start back to oldestDraw, both included: from 120 the seven draws 114 to
  // 120 complete the set. Draws 1 to 6 hold 42 numbers, so that search ends at draw 1 with
  // allDrawn false, whereas from draw 7 it also ends at draw 1 but with allDrawn true.
  const struct {
    const char* name;
    // A reference, so the cases copy no archive; the archives above must therefore outlive the
    // table.
    const DrawArchive& archive;
    int start;
    TimeSpan span;
  } cases[] = {
      {"seven draws from the newest", blocks, 120, {114, true}},
      {"seven draws from a start inside", blocks, 100, {94, true}},
      {"the seventh draw completes it", blocks, 7, {1, true}},
      {"repeated numbers make the span longer", repeats, 9, {2, true}},
      {"a ZZ of 0 is not counted", zeroZZ, 12, {5, true}},
      {"set never completed: the span reaches draw 1", incomplete, 20, {1, false}},
      {"too few draws for all numbers", blocks, 6, {1, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TimeSpan span = FindTimeSpan(c.archive, c.start);
    EXPECT_EQ(span.oldestDraw, c.span.oldestDraw);
    EXPECT_EQ(span.allDrawn, c.span.allDrawn);
  }
}

}  // namespace
