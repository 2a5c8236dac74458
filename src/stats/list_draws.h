// The list of all draws of the day, paged with the arrow keys, with printing
// of a range.
#pragma once

#include <string>
#include <string_view>

#include "archive/draw_archive.h"

struct Program;

// The header over the list rows on screen.
inline constexpr char kDrawListHeader[] = "Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ";

// Z1..Z6 and ZZ of the draw right-aligned in the list columns (8, 7 x 5, 8):
// the part of a list row after the draw number, on screen and on paper.
std::string DrawValuesText(const DrawArchive& archive, int draw);

// Returns when the user presses Esc in the list, Esc in the printer message,
// or Esc during printing.
void ListDraws(Program& program, std::string_view title);
