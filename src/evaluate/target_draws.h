// The draws the lines of a file are compared with ("Zielzahlen"), prepared
// once per run: their numbers, and bit sets (bit k for number k) wherever the
// numbers allow them, so that a game against a draw is one AND and a popcount.
#pragma once

#include <array>
#include <cstdint>

#include "archive/draw_archive.h"
#include "evaluate/win_counts.h"
#include "screen/draw_range.h"

struct TargetDraws {
  int count = 0;
  std::array<SixNumbers, kMaxDraws> numbers{};
  std::array<int, kMaxDraws> zz{};
  // When Z1..Z6 are distinct and all seven numbers lie in 0..63, mask holds
  // Z1..Z6 and zzMask the ZZ (empty for ZZ 0); else both are empty and the
  // draw is one of the unmasked ones.
  std::array<std::uint64_t, kMaxDraws> mask{};
  std::array<std::uint64_t, kMaxDraws> zzMask{};
  int unmasked = 0;
};

void AddTargetDraw(TargetDraws& targets, const SixNumbers& numbers, int zz);
// Today's draw A, or A and B, as targets (the values as entered).
void AddTodaysDraw(TargetDraws& targets, const DrawValues& draw);
// The archived draws of the range, in this order.
void AddArchivedDraws(TargetDraws& targets, const DrawArchive& archive, const DrawRange& range);

// ClassifyGame of the game against every target, with the same result: by bit
// sets where game and draw are both distinct numbers in 0..63, else by the
// counting rule itself.
void ClassifyAgainstTargets(WinCounts& wins, bool saturday, const SixNumbers& game, const TargetDraws& targets);
