// The win classes of both draw days: their counters, the rule that puts one
// game of six numbers into a class, and the result table of every evaluation.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "archive/draw_archive.h"

struct Program;

// A count of games: 64 bits, so that no evaluation of valid files, however
// long, can overflow it (a Vollsystem 016 file passes 2^31 games after about
// 90 lines against 3000 draws).
using GameCount = std::int64_t;

// One counter per win class; Wednesday has no threePlusZZ.
struct WinCounts {
  GameCount six = 0;
  GameCount fivePlusZZ = 0;
  GameCount five = 0;
  GameCount four = 0;
  GameCount threePlusZZ = 0;
  GameCount three = 0;
};

void ClearWinCounts(WinCounts& wins);

// The counter of a game with that many hits, holding ZZ or not; none below
// three hits. Inline, as ClassifyGame: the plain rules call them for every
// game and draw.
inline GameCount* WinClass(WinCounts& wins, bool saturday, int hits, bool holdsZZ) {
  switch (hits) {
    case 6:
      return &wins.six;
    case 5:
      return holdsZZ ? &wins.fivePlusZZ : &wins.five;
    case 4:
      return &wins.four;
    case 3:
      return saturday && holdsZZ ? &wins.threePlusZZ : &wins.three;
    default:
      return nullptr;
  }
}

// Adds 1 to the class of the game against the draw. A game number is a hit
// when it equals exactly one of the drawn numbers; the game holds ZZ when
// exactly one of its numbers equals it. ZZ 0 means "no additional number" and
// is never held.
inline void ClassifyGame(WinCounts& wins, bool saturday, const SixNumbers& game, const DrawValues& draw) {
  int hits = 0;
  for (int number : game) hits += std::count(draw.numbers.begin(), draw.numbers.end(), number) == 1 ? 1 : 0;
  const bool holdsZZ = draw.zz != 0 && std::count(game.begin(), game.end(), draw.zz) == 1;
  if (GameCount* counter = WinClass(wins, saturday, hits, holdsZZ)) ++*counter;
}

// The day's table from (28, 13): one row per class, label in text, count
// right-aligned in 8 places in numbers. Nothing is cleared first.
void ShowWinTable(Program& program, const WinCounts& wins);
