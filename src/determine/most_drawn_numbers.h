// Most-drawn numbers: the walk of the systematic method over the places of the
// frequency table, so the first combination holds the most drawn numbers.
#pragma once

#include <string_view>

struct DeterminationKind;
struct Program;

void MostDrawnNumbers(Program& program, std::string_view title, const DeterminationKind& kind);
