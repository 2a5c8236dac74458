// The evaluation of Vollsystem game-number files: a line's system numbers are
// played in all their combinations of six, so what it wins follows from how
// many drawn numbers it holds and whether it holds ZZ (the WinClassTable).
#pragma once

#include <array>
#include <span>

#include "evaluate/machine_path.h"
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
// of a file counts by the bit sets of the TargetDraws with the same result.
void EvaluateVollsystemLine(const WinClassTable& table, bool saturday, std::span<const int> line,
                            const DrawValues& draw, WinCounts& wins);

// EvaluateVollsystemLine of the line against every target draw, in order:
// the rule itself, what EvaluateVollsystemTargets counts by the bit sets.
void EvaluateVollsystemTargetsPlain(const WinClassTable& table, bool saturday, std::span<const int> line,
                                    const TargetDraws& targets, WinCounts& wins);

// How many targets a line of distinct numbers 1..49 meets in each situation,
// at index (hits - 3) * 2 + (1 when it holds ZZ), hits 3..6; the targets that
// repeat a number are left out (the rule counts them draw by draw).
using SituationCounts = std::array<GameCount, 8>;
void CountSituations(const TargetDraws& targets, std::span<const int> line, SituationCounts& counts,
                     MachinePath path = FastestMachinePath());

// Whether the line is distinct numbers 1..49, as the bit sets need.
bool DistinctLottoNumbers(std::span<const int> line);

// What the line wins against every target draw, added to wins: by the bit
// sets when the line is distinct numbers 1..49 (and the rule itself for the
// targets that repeat a number), else by the rule itself draw by draw.
void EvaluateVollsystemTargets(const WinClassTable& table, bool saturday, std::span<const int> line,
                               const TargetDraws& targets, WinCounts& wins, MachinePath path = FastestMachinePath());

// The system's sub-menu with "heute" and "seit es Lotto gibt" until Esc there
// or during an evaluation.
MenuNext RunVollsystemEvaluation(Program& program, const SystemDefinition& system);
