// The WinClassTable of a Vollsystem: how many of its bets (all combinations of
// six of its system numbers) fall into each win class, for each situation of
// a line: how many drawn numbers it holds, and whether it holds ZZ.
#pragma once

#include <array>

#include "evaluate/win_counts.h"

// The most system numbers of a Vollsystem.
constexpr int kMaxVollsystemNumbers = 16;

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
int WinClassRow(bool saturday, int hits, bool holdsZZ);

// Forms the table by listing every bet of six of the numbers 1..numberCount
// and classifying each with ClassifyGame against a draw in each situation.
WinClassTable FormWinClassTable(int numberCount, bool saturday);

// The table of a system with numberCount (6..16) system numbers, formed once,
// at its first use.
const WinClassTable& VollsystemWinClassTable(int numberCount, bool saturday);
