// The win classes of both draw days: their counters, the rule that puts one
// game of six numbers into a class, and the result table of every evaluation.
#pragma once

#include <array>
#include <cstdint>

struct Program;

// One counter per win class; Wednesday has no threePlusZZ.
struct WinCounts {
  std::int32_t six = 0;
  std::int32_t fivePlusZZ = 0;
  std::int32_t five = 0;
  std::int32_t four = 0;
  std::int32_t threePlusZZ = 0;
  std::int32_t three = 0;
};

// Six numbers of a game or a draw as read from a file: 1..49 in valid data,
// 0 for an unreadable field or a missing additional number, anything a
// two-character field can hold otherwise.
using SixNumbers = std::array<int, 6>;

void ClearWinCounts(WinCounts& wins);

// The counter of a game with that many hits, holding ZZ or not; none below
// three hits.
std::int32_t* WinClass(WinCounts& wins, bool saturday, int hits, bool holdsZZ);

// Adds 1 to the class of the game against the draw. A game number is a hit
// when it equals exactly one of the drawn numbers; the game holds ZZ when
// exactly one of its numbers equals it. ZZ 0 means "no additional number" and
// is never held.
void ClassifyGame(WinCounts& wins, bool saturday, const SixNumbers& game, const SixNumbers& draw, int zz);

// The day's table from (28, 13): one row per class, label in text, count
// right-aligned in 8 places in numbers. Nothing is cleared first.
void ShowWinTable(Program& program, const WinCounts& wins);
