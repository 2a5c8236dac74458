// Today's draw in today's mode: its date, six numbers and its Superzahl, one
// field below the other, with the info lines of its entry.
#pragma once

struct DatedDraw;
struct FieldColours;
struct Program;

// Asks the date (dd.mm.yyyy, typed with its dots) at (column, row), Z1..Z6
// on the six rows below and the Superzahl (0..9) under them, each prefilled
// with the last draw (without one, typed). A date that is not a Wednesday or
// Saturday after the last draw (the last draw's own date is taken as it
// stands), or a number that repeats one above it, is refused with a message
// on the info lines, and the field is taken again; so is the date of a draw
// that differs from the last one but is dated like it. Esc in a field gives
// false. Otherwise target is the last draw itself when date, numbers and
// Superzahl are its own (a last draw without Superzahl takes the one typed),
// else a new draw: its numbers ascending, no Zusatzzahl (none is drawn
// today), no quotas.
bool DatedEntryForm(Program& program, int column, int row, const FieldColours& colours, const DatedDraw* last,
                    DatedDraw& target);
