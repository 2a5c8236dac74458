// The span of draws, counted back from a chosen draw, in which all 49 numbers
// were drawn, with the counts of that span.
#pragma once

#include <string_view>

#include "archive/draw_archive.h"

struct Program;

struct TimeSpan {
  int oldestDraw;  // the span is oldestDraw..startDraw
  bool allDrawn;   // false when draw 1 was reached without all 49 numbers
};

// Adds draw after draw from startDraw back towards draw 1 (Z1..Z6 and ZZ, a
// ZZ of 0 counts nothing) and stops at the draw that completes the set.
TimeSpan FindTimeSpan(const DrawArchive& archive, int startDraw);

// Returns when the user presses Esc in the field or under the result.
void ShowTimeSpan(Program& program, std::string_view title);
