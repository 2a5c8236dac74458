// Where imported draws go in an archive without dates: after the history's
// run of the archive's last draws, capped at 3000 draws.
#include "archive/archive_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Past 3000 draws Wednesday loses whole pairs: 3001 draws (the last an A
// alone) keep 2999, so that the first is still an A.
TEST(ArchiveMerge, WednesdayLeavesOutWholePairs) {
  std::vector<DrawValues> history;
  for (int i = 0; i < 3001; ++i) history.push_back({{1 + i % 43, 44, 45, 46, 47, 48}, 1 + i / 43 % 43});
  const std::vector<DrawValues> archive(history.begin(), history.begin() + 2999);
  const ArchiveMerge merge = MergeIntoArchive(archive, history, false, true);
  EXPECT_TRUE(merge.tailFound);
  EXPECT_EQ(merge.appended, 2);
  EXPECT_EQ(merge.leftOut, 2);
  ASSERT_EQ(merge.draws.size(), 2999u);
  EXPECT_TRUE(std::equal(merge.draws.begin(), merge.draws.end(), history.begin() + 2));
  EXPECT_EQ(MergeIntoArchive(archive, history, false, false).leftOut, 1) << "Saturday has no pairs";
}

TEST(ArchiveMerge, TailIsFoundByTheSixNumbersAndTheZZWhereBothHaveOne) {
  const std::vector<DrawValues> history = {
      {{1, 2, 3, 4, 5, 6}, 0}, {{7, 8, 9, 10, 11, 12}, 13}, {{1, 2, 3, 4, 5, 7}, 0}};
  const struct {
    const char* name;
    std::vector<DrawValues> archive;
    bool found;
    int appended;
  } cases[] = {
      {"empty archive", {}, true, 3},
      {"ZZ only in the archive", {{{1, 2, 3, 4, 5, 6}, 9}}, true, 2},
      {"same ZZ", {{{7, 8, 9, 10, 11, 12}, 13}}, true, 1},
      {"other ZZ", {{{7, 8, 9, 10, 11, 12}, 14}}, false, 0},
      {"up to date", history, true, 0},
      {"tail not in the history", {{{1, 2, 3, 4, 5, 6}, 0}, {{1, 2, 3, 4, 5, 7}, 0}}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ArchiveMerge merge = MergeIntoArchive(c.archive, history, false, false);
    EXPECT_EQ(merge.tailFound, c.found);
    EXPECT_EQ(merge.appended, c.appended);
  }
}

}  // namespace
