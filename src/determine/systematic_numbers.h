// Systematic numbers, and the walk they share with the most-drawn numbers: six
// positions p1 < ... < p6 counted on like six nested loops, p1 from 1 to
// 50 - k, ..., p6 from p5 + 1 to 55 - k; a combination of k numbers takes
// p1..p5 and the run p6, p6 + 1, ..., p6 + k - 6. The systematic method shows
// the positions as numbers, the most-drawn method as places of the frequency
// table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "determine/determination_screen.h"

struct Program;

struct CombinationWalk {
  int numberCount = 6;                        // k, 6..26
  std::array<int, 6> loop{1, 2, 3, 4, 5, 6};  // p1..p6
};

// The walk at its first combination, positions 1..k.
CombinationWalk StartWalk(int numberCount);
// One step on; false (and the walk unchanged) when it stood at the last one.
bool AdvanceWalk(CombinationWalk& walk);
// The position at place 1..k of the combination.
int WalkPosition(const CombinationWalk& walk, int place);

// The screen of a walk: numberAt turns a position into the number shown; the
// space bar on the last combination starts the screen and the walk afresh.
void WalkScreen(Program& program, std::string_view title, const DeterminationKind& kind,
                const DeterminationMethod& method, std::uint8_t (*numberAt)(const Program& program, int position));

void SystematicNumbers(Program& program, std::string_view title, const DeterminationKind& kind);
