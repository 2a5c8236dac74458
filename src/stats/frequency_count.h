// How often each number was drawn within a range of draws, most frequent first.
#pragma once

#include <string_view>

#include "archive/draw_archive.h"

struct Program;

// The 49 entries in seven columns of seven rows, filled column by column from
// (4, 12): the number in numbers, then "=>" and the count in text.
void ShowCountGrid(Program& program, const FrequencyTable& table);

// Returns when the user presses Esc in a range field or under the result.
void CountNumbers(Program& program, std::string_view title);
