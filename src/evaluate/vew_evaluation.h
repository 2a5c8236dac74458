// The evaluation of VEW game-number files: the system numbers of a line form
// the system's games by its scheme (the VewTable), and every game against
// every target draw is counted into its win class.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "evaluate/target_draws.h"
#include "evaluate/vew_table.h"
#include "evaluate/win_counts.h"

enum class MenuNext;
struct Program;
struct SystemDefinition;

// Counts the gameCount games of the line against each target draw into
// wins. A drawn number hits the row of its last position among the system
// numbers (none when it is not there), and game k has as many hits as the
// cells of its column in the rows hit, once per drawn number; it holds ZZ
// when the column marks the row of ZZ (an additional number 0 is none).
// Then the keys typed meanwhile are taken, one for each game counted, and
// Esc among them stops (false).
bool EvaluateVewLine(Program& program, const VewTable& table, int gameCount, WinCounts& wins, std::span<const int> line,
                     const TargetDraws& targets);

// The counting of EvaluateVewLine without the keyboard: by bit sets where
// the table's columns hold at most six 1s and no other digit, the line's
// numbers lie in 1..49 and no target repeats a number; else the plain rule.
void CountVewLine(const VewTable& table, int gameCount, bool saturday, std::span<const int> line,
                  const TargetDraws& targets, WinCounts& wins, MachinePath path = FastestMachinePath());

// The rule as it reads, draw by draw and cell by cell.
void CountVewLinePlain(const VewTable& table, int gameCount, bool saturday, std::span<const int> line,
                       const TargetDraws& targets, WinCounts& wins);

// The pieces both evaluations by bit sets share. Whether the table's
// columns 1..games hold at most six 1s and no other digit, and the line fits
// the table's rows: then a game's hits are the sum of at most six rows' sets.
bool VewTableFitsBitSets(const VewTable& table, std::size_t games, std::span<const int> line);
// The number whose set stands for each row: row r + 1 for line[r]; 0 (the
// empty set) for row 0, for a number that stands again further on in the
// line (only its last row is hit) and for one outside 1..49.
using VewRowNumbers = std::array<std::size_t, kMaxVewNumbers + 1>;
VewRowNumbers VewRowNumbersOf(std::span<const int> line);
// The row a drawn number hits: that of its last position in the line, 0 when
// it is not there.
std::size_t VewRowOf(std::span<const int> line, int value);

// Loads and checks the system's table, then its sub-menu with "heute" and
// "seit es Lotto gibt" until Esc there or during an evaluation.
MenuNext RunVewEvaluation(Program& program, const SystemDefinition& system);
