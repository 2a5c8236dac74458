// The fee per ticket and draw of today's mode as KUGELFIX_GEBUEHR gives it.
#include "shell/fee_setting.h"

#include <gtest/gtest.h>

namespace {

TEST(FeeSetting, TakesUpToSixDigitsOfCentsAndNothingElse) {
  EXPECT_EQ(FeeSetting(nullptr), 0);
  EXPECT_EQ(FeeSetting(""), 0);
  EXPECT_EQ(FeeSetting("0"), 0);
  EXPECT_EQ(FeeSetting("25"), 25);
  EXPECT_EQ(FeeSetting("999999"), 999999);
  for (const char* refused : {"1000000", "-1", "+5", " 5", "5 ", "0,25", "abc", "25ct"}) {
    EXPECT_EQ(FeeSetting(refused), std::nullopt) << refused;
  }
}

}  // namespace
