// The entry of one draw: six numbers and the additional number, one field
// below the other.
#pragma once

#include <cstdint>
#include <optional>

#include "archive/draw_archive.h"
#include "platform/cp437.h"
#include "screen/fields.h"

struct Program;

// One number field of an entry form: its label at (column, row), the field
// from column + 12, width digits within low..high.
struct FormField {
  int column;
  int row;
  Cp437Text label;
  FieldColours colours;
  int width;
  int low;
  int high;
};
// The labels of Z1..Z6 and ZZ.
inline constexpr Cp437Text kEntryLabels[] = {" Zahl 1   ", " Zahl 2   ", " Zahl 3   ", " Zahl 4   ",
                                             " Zahl 5   ", " Zahl 6   ", " Z.Zahl   "};

// No default: the number must be typed.
constexpr int kNoPreset = -1;

// Writes the label and asks the number, prefilled with preset (a NumberField)
// or typed without one (kNoPreset); nothing after Esc.
std::optional<std::int16_t> FormNumber(Program& program, const FormField& field, int preset);

// Asks Z1..Z6 and ZZ at (column, row) .. (column, row + 6), the labels in
// the marker colour, each 1..49 and different from the numbers before it,
// prefilled with the defaults (a default 0 offers nothing: the number must be
// typed). On Saturday the ZZ is 0..49, 0 for a draw without additional
// number, and is always offered, also a default 0. Esc in a field stores 0 there and in every later field and
// gives false; a complete entry gives true and has Z1..Z6 sorted ascending.
bool DrawEntryForm(Program& program, int column, int row, const FieldColours& colours, const DrawValues& defaults,
                   DrawValues& target);
