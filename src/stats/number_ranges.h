// The smallest and largest value of each position Z1..Z6 and ZZ within a
// range of draws.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "archive/draw_archive.h"
#include "archive/draw_range.h"

struct Program;

// Index 0..5 are Z1..Z6, 6 is ZZ (kZZ).
struct NumberRanges {
  std::array<std::uint8_t, 7> smallest;
  std::array<std::uint8_t, 7> largest;
};

// Starts from 49 as the smallest and 1 as the largest of every position. A ZZ
// of 0 takes part, but a smallest ZZ of 0 is given as 1.
NumberRanges FindNumberRanges(const DrawArchive& archive, const DrawRange& range);

// Returns when the user presses Esc in a range field or under the result.
void ShowNumberRanges(Program& program, std::string_view title);
