// The evaluation of VEW game-number files: the system numbers of a line form
// the system's games by its scheme (the VewTable), and every game against
// every target draw is counted into its win class.
#pragma once

#include <span>

#include "evaluate/target_draws.h"
#include "evaluate/vew_table.h"
#include "evaluate/win_counts.h"

enum class MenuNext;
struct Program;
struct SystemDefinition;

// Games polled for Esc at most this far apart while no key is waiting (well
// under a microsecond of work); see EvaluateVewLine.
constexpr int kGamesPerPoll = 256;

// Counts the gameCount games of the line against each target draw, in order,
// into wins. A drawn number hits the row of its last position among the
// system numbers (none when it is not there), and game k has as many hits as
// the cells of its column in the rows hit, once per drawn number; it holds ZZ
// when the column marks the row of ZZ (an additional number 0 is none).
// After every game the user may stop with Esc (false); the keyboard itself is
// asked after the first game, every kGamesPerPoll games while nothing waits,
// and after each game that follows a taken key, so keys typed ahead are taken
// one per game.
bool EvaluateVewLine(Program& program, const VewTable& table, int gameCount, WinCounts& wins, std::span<const int> line,
                     const TargetDraws& targets);

// Loads and checks the system's table, then its sub-menu with "heute" and
// "seit es Lotto gibt" until Esc there or during an evaluation.
MenuNext RunVewEvaluation(Program& program, const SystemDefinition& system);
