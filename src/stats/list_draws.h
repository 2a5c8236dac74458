// The list of all draws of the day, paged with the arrow keys, with printing
// of a range.
#pragma once

#include <string>
#include <string_view>

#include "archive/draw_archive.h"

struct Program;

// The header over the list rows on screen, from column 7; in today's mode
// over the draws' dates (columns 2..11) and numbers.
inline constexpr std::string_view kDrawListHeader = "Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ";
inline constexpr std::string_view kDatedDrawListHeader =
    "Datum   Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ";

// The draw as a list row names it, width characters: its number
// right-aligned, in today's mode after its date and a blank (at least 15
// characters then: "04.05.2013 2293"; blanks for the date of a draw the
// archive does not hold).
std::string DrawLabel(const Program& program, int draw, int width);

// Z1..Z6 and ZZ of the draw right-aligned in the list columns (8, 7 x 5, 8):
// the part of a list row after the draw number, on screen and on paper.
std::string DrawValuesText(const DrawArchive& archive, int draw);

// Returns when the user presses Esc in the list, Esc in the printer message,
// or Esc during printing.
void ListDraws(Program& program, std::string_view title);
