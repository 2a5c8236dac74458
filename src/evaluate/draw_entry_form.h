// The entry of one draw: six numbers and the additional number, one field
// below the other.
#pragma once

#include "archive/draw_archive.h"
#include "screen/fields.h"

struct Program;

// Asks Z1..Z6 and ZZ at (column, row) .. (column, row + 6), the labels in
// the marker colour, each 1..49 and different from the numbers before it,
// prefilled with the defaults (a default 0 offers nothing: the number must be
// typed). On Saturday the ZZ is 0..49, 0 for a draw without additional
// number, and is always offered, also a default 0. Esc in a field stores 0 there and in every later field and
// gives false; a complete entry gives true and has Z1..Z6 sorted ascending.
bool DrawEntryForm(Program& program, int column, int row, const FieldColours& colours, const DrawValues& defaults,
                   DrawValues& target);
