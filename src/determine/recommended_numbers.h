// The recommendation: the most drawn numbers, most drawn first, offered as the
// presets of the first entry of a visit.
#pragma once

#include <string_view>

struct Program;

void RecommendedNumbers(Program& program, std::string_view title, int numberCount);
