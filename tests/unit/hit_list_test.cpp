// Finding the draws of a range that hold a number.
#include "stats/hit_list.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

// Slots 1.. of the archive from the rows {Z1..Z6, ZZ}.
DrawArchive ArchiveOf(std::initializer_list<std::array<int, 7>> draws) {
  DrawArchive archive;
  int slot = 0;
  for (const auto& draw : draws) {
    ++slot;
    for (int field = 0; field < 7; ++field) archive.at(field, slot) = static_cast<std::uint8_t>(draw[field]);
  }
  return archive;
}

std::vector<int> HitDraws(const HitList& list) {
  std::vector<int> draws;
  for (int entry = 1; entry <= list.hits; ++entry) draws.push_back(list.Entry(entry));
  return draws;
}

TEST(HitList, ListsTheDrawsOfTheRangeThatHoldTheNumberAmongTheSix) {
  const DrawArchive archive = ArchiveOf({
      {1, 2, 3, 4, 5, 6, 7},         // 1
      {8, 9, 10, 11, 12, 13, 1},     // 2: 1 is only the additional number
      {1, 14, 15, 16, 17, 49, 0},    // 3
      {18, 19, 20, 21, 22, 23, 24},  // 4
      {2, 7, 26, 27, 28, 49, 1},     // 5
  });
  const struct {
    int number, first, last;
    std::vector<int> draws;
  } cases[] = {
      {1, 1, 5, {1, 3}},   // the additional number is not searched
      {49, 1, 5, {3, 5}},  // the sixth number is
      {49, 4, 5, {5}},     // the range bounds count
      {1, 2, 2, {}},       // a draw holding it as ZZ only
      {7, 1, 4, {}},       // 7 is ZZ of draw 1 and Z2 of draw 5, outside the range
      {7, 5, 5, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " in " << c.first << ".." << c.last);
    const HitList list = FindHits(archive, c.number, {c.first, c.last});
    EXPECT_EQ(HitDraws(list), c.draws);
    EXPECT_FALSE(list.truncated);
    EXPECT_EQ(list.Entry(static_cast<int>(c.draws.size()) + 1), 0);  // the entries after the hits hold 0
  }
}

TEST(HitList, StopsAtAThousandHitsAndSaysSoOnlyWhenThereWereMore) {
  DrawArchive archive;
  for (int slot = 1; slot <= 1200; ++slot) {
    for (int field = 0; field < 6; ++field) archive.at(field, slot) = static_cast<std::uint8_t>(7 + field);
  }
  const struct {
    int first, last;
    bool truncated;
    int lastEntry;
  } cases[] = {
      {1, 1000, false, 1000},
      {1, 1001, true, 1000},
      {150, 1200, true, 1149},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    const HitList list = FindHits(archive, 9, {c.first, c.last});
    EXPECT_EQ(list.hits, kMaxHits);
    EXPECT_EQ(list.truncated, c.truncated);
    EXPECT_EQ(list.Entry(1), c.first);
    EXPECT_EQ(list.Entry(kMaxHits), c.lastEntry);
  }
}

}  // namespace
