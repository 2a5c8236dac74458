// The recommendation: the most drawn numbers, most drawn first, offered as the
// presets of the first entry of a visit.
#pragma once

#include <string_view>

struct DeterminationKind;
struct Program;

void RecommendedNumbers(Program& program, std::string_view title, const DeterminationKind& kind);
