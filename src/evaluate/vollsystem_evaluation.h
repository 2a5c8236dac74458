// The evaluation of Vollsystem game-number files: a line's system numbers are
// played in all their combinations of six, so what it wins follows from how
// many drawn numbers it holds and whether it holds ZZ (the WinClassTable).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "evaluate/target_draws.h"
#include "evaluate/win_class_table.h"
#include "evaluate/win_counts.h"

enum class MenuNext;
struct Program;
struct SystemDefinition;

// Adds the table's row for the line against the draw to wins: hits are the
// drawn numbers equal to a system number, counted per system number; the line
// holds ZZ when a system number equals it (ZZ 0 is no additional number).
// Fewer than three hits add nothing. This is the rule itself; the evaluation
// of a file counts by the DrawNumberSets below with the same result.
void EvaluateVollsystemLine(const WinClassTable& table, bool saturday, std::span<const int> line,
                            const SixNumbers& draw, int zz, WinCounts& wins);

// Words of draws the counting takes at once (four 64-bit words: one AVX2
// register); kDrawWords of TargetDraws is a multiple of it.
inline constexpr int kDrawBlock = 4;
static_assert(kDrawWords % kDrawBlock == 0);

// The target draws of a run as bit sets, draw t at bit t % 64 of word t / 64:
// per number 1..49 the draws holding it among Z1..Z6, and the draws whose ZZ
// it is. A draw that holds a number of 1..49 twice is in no set but in
// plainRule: a line meets it by EvaluateVollsystemLine.
struct DrawNumberSets {
  int words = 0;  // the words in use, a multiple of kDrawBlock
  std::array<std::array<std::uint64_t, kDrawWords>, 50> drawn{};
  std::array<std::array<std::uint64_t, kDrawWords>, 50> zz{};
  std::array<std::uint64_t, kDrawWords> plainRule{};
};

void FormDrawNumberSets(const TargetDraws& targets, DrawNumberSets& sets);

// How many draws of the sets a line of distinct numbers 1..49 meets in each
// situation, at index (hits - 3) * 2 + (1 when it holds ZZ), hits 3..6.
using SituationCounts = std::array<GameCount, 8>;

// The counting on the fastest path the processor has; the baseline path (any
// x86-64) and the AVX2 path (with POPCNT) give the same counts. The AVX2 one
// may only be called where AVX2Available() is true.
void CountSituations(const DrawNumberSets& sets, std::span<const int> line, SituationCounts& counts);
void CountSituationsBaseline(const DrawNumberSets& sets, std::span<const int> line, SituationCounts& counts);
void CountSituationsAvx2(const DrawNumberSets& sets, std::span<const int> line, SituationCounts& counts);
bool Avx2Available();

// What the line wins against every target draw, added to wins: by the sets
// when the line is distinct numbers 1..49 (and the rule itself for the draws
// in plainRule), else by the rule itself draw by draw.
void EvaluateVollsystemTargets(const WinClassTable& table, bool saturday, std::span<const int> line,
                               const TargetDraws& targets, const DrawNumberSets& sets, WinCounts& wins);

// The system's sub-menu with "heute" and "seit es Lotto gibt" until Esc there
// or during an evaluation.
MenuNext RunVollsystemEvaluation(Program& program, const SystemDefinition& system);
