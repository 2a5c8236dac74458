/*
 * Gives the payout of one winning field and the winning bets of a Vollsystem, both by the class
 * numbers of TodayClass.
 */
#include "evaluate/today_rules.h"

#include "evaluate/win_class_table.h"
#include "platform/runtime_error.h"

std::int64_t TodayPayoutCents(const DatedDraw& draw, int todayClass) {
  CheckRange(todayClass, 1, kTodayClasses, "TodayPayoutCents");
  // Must come before the lookup: kTodayQuotaIndex has no entry for class 9.
  if (todayClass == kTodayClasses) return FixedClass9Cents(draw.date);
  const std::int64_t quota =
      draw.quotas[static_cast<std::size_t>(kTodayQuotaIndex[static_cast<std::size_t>(todayClass - 1)])];
  return quota > 0 ? quota : kNoQuota;
}

std::array<GameCount, kTodayClasses> TodayVollsystemBets(int numberCount, int hits, bool superzahlMatches) {
  std::array<GameCount, kTodayClasses> bets{};
  if (hits < 0 || hits > 6) return bets;
  for (int k = 2; k <= 6; ++k) {
    if (const int todayClass = TodayClass(k, superzahlMatches); todayClass != 0) {
      // 8 numbers, 4 hits, no Superzahl: k = 3 gives 4 * 4 = 16 in class 8.
      bets[static_cast<std::size_t>(todayClass - 1)] = Choose(hits, k) * Choose(numberCount - hits, 6 - k);
    }
  }
  return bets;
}
