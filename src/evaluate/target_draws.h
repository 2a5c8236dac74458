// The draws the lines of a file are compared with ("Zielzahlen"), prepared
// once per run: their numbers, and for each number 1..49 the bit set of the
// draws that hold it and of those whose ZZ it is (bit t for target t), so
// that the hits of one game against every draw are the sum of its numbers'
// sets, added bit-sliced.
#pragma once

#include <array>
#include <cstdint>

#include "archive/draw_archive.h"
#include "archive/draw_range.h"
#include "evaluate/draw_bits.h"
#include "evaluate/machine_path.h"
#include "evaluate/win_counts.h"

// The targets' bit sets: kMaxDraws rounded up to whole blocks of words.
constexpr int kDrawWords = DrawWordsFor(kMaxDraws);
using DrawBits = BitsOverDraws<kDrawWords>;

struct TargetDraws {
  int count = 0;
  std::array<DrawValues, kMaxDraws> draws{};
  // drawn[n]: the targets in which n stands exactly once among Z1..Z6;
  // zzIs[n]: the targets whose ZZ is n. Only n in 1..49 is ever set, so
  // drawn[0] and zzIs[0] are empty sets.
  std::array<DrawBits, kNumbers + 1> drawn{};
  std::array<DrawBits, kNumbers + 1> zzIs{};
  // The targets in which a number of 1..49 stands more than once among
  // Z1..Z6, as a set and how many.
  DrawBits repeats{};
  int repeating = 0;
};

// The numbers the bit sets hold.
inline bool IsLottoNumber(int number) { return number >= 1 && number <= kNumbers; }

// The draw as the next target, its values as they stand (today's draw as entered).
void AddTargetDraw(TargetDraws& targets, const DrawValues& draw);
// The archived draws of the range, in this order.
void AddArchivedDraws(TargetDraws& targets, const DrawArchive& archive, const DrawRange& range);

// The words of the bit sets that hold the targets, whole blocks of four.
int DrawWordCount(const TargetDraws& targets);

// ClassifyGame of the game against every target, with the same result: by
// the bit sets when the game's numbers all lie in 1..49, else by the counting
// rule itself, target by target.
void ClassifyAgainstTargets(WinCounts& wins, bool saturday, const SixNumbers& game, const TargetDraws& targets,
                            MachinePath path = FastestMachinePath());
