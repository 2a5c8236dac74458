// The evaluation of Vollsystem game-number files: a line's system numbers are
// played in all their combinations of six, so what it wins follows from how
// many drawn numbers it holds and whether it holds ZZ (the WinClassTable).
#pragma once

#include <span>

#include "evaluate/win_class_table.h"
#include "evaluate/win_counts.h"

enum class MenuNext;
struct Program;
struct SystemDefinition;

// Adds the table's row for the line against the draw to wins: hits are the
// drawn numbers equal to a system number, counted per system number; the line
// holds ZZ when a system number equals it (ZZ 0 is no additional number).
// Fewer than three hits add nothing.
void EvaluateVollsystemLine(const WinClassTable& table, bool saturday, std::span<const int> line,
                            const SixNumbers& draw, int zz, WinCounts& wins);

// The system's sub-menu with "heute" and "seit es Lotto gibt" until Esc there
// or during an evaluation.
MenuNext RunVollsystemEvaluation(Program& program, const SystemDefinition& system);
