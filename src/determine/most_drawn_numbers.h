// Most-drawn numbers: the walk of the systematic method over the places of the
// frequency table, so the first combination holds the most drawn numbers.
#pragma once

#include <string_view>

struct Program;

void MostDrawnNumbers(Program& program, std::string_view title, int numberCount);
