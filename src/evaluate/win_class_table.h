// The WinClassTable of a Vollsystem: how many of its bets (all combinations of
// six of its system numbers) fall into each win class, for each situation of
// a line: how many drawn numbers it holds, and whether it holds ZZ.
#pragma once

#include <array>

#include "evaluate/win_counts.h"

// The most system numbers of a Vollsystem.
constexpr int kMaxVollsystemNumbers = 16;

// The ways to choose k of n; 0 where there are none (also for n < 0).
constexpr GameCount Choose(int n, int k) {
  if (n < 0 || k < 0 || k > n) return 0;
  GameCount ways = 1;
  for (int i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
  return ways;
}

// Rows 1..6 on Wednesday, 1..8 on Saturday (index row - 1); each row holds a
// count per win class of the day (Wednesday's threePlusZZ stays 0).
struct WinClassTable {
  int rowCount = 0;
  std::array<WinCounts, 8> rows{};

  const WinCounts& row(int number) const;
};

// The row of a line with that many hits, holding ZZ or not, or 0 for none.
// Wednesday: 6+ZZ, 6, 5+ZZ, 5, 4, 3; Saturday: 6, 5, 4 and 3 each with ZZ
// first, then without.
constexpr int WinClassRow(bool saturday, int hits, bool holdsZZ) {
  if (hits < 3 || hits > 6) return 0;
  if (saturday || hits >= 5) return (6 - hits) * 2 + (holdsZZ ? 1 : 2);
  return hits == 4 ? 5 : 6;
}

// The table of a system with numberCount (6..16) system numbers, formed at
// compile time from binomial counts.
const WinClassTable& VollsystemWinClassTable(int numberCount, bool saturday);
