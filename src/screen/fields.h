// Typed input: the key filter for names, the text field for file names, the
// number fields with a range, and the fields of a date, of a digit that may
// stay blank and of a choice among a few texts. They read the keyboard one code at a time
// (ReadKeyCode): an extended key is judged code by code, 0 and its scan code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "screen/colour_scheme.h"

struct Screen;

// Waits for a digit, a letter, '-', '_', Return, Esc or Backspace and returns
// it; every other key code is dropped without a sound.
char FilterKey(Screen& screen);

// A one-line field at (column, row) as wide as defaultText (1..70 characters),
// prefilled with it and blinking until the first key; then steady. Return at
// once keeps the default; the first typed character replaces the whole
// default, Backspace first takes off its last character. Gives the field's
// text with its filling blanks, or nothing after Esc or when the first cell
// was left blank. The field stays on the screen as last shown.
std::optional<std::string> TextField(Screen& screen, int column, int row, int colour, std::string_view defaultText);

// The colours of a number field: the "=>" marker and the typed digits.
struct FieldColours {
  int marker;
  int digits;
};
// The number fields of the screens: the marker in the text colour, the
// digits in the numbers colour.
inline FieldColours FieldColoursOf(const ColourScheme& colours) { return {colours.text, colours.numbers}; }

// Where a number field stands and what it takes: "=> " at (column, row), up
// to width digits (1..5) from column + 3, a value within low..high.
struct NumberFieldUse {
  int column;
  int row;
  int width;
  FieldColours colours;
  std::int16_t low;
  std::int16_t high;
};

// A number field with a default: "=> " and the default blink in the marker
// colour. Return as the first key takes the default as it is (also outside
// low..high) and shows it steady after " > ". Any other key starts an empty
// entry in the digit colour; Return takes a typed value within low..high and
// marks it " >"; an empty entry or a value outside the range is dropped
// silently and typing starts again. Esc gives nothing, and so does a default
// of 0 taken with Return, unless low is 0 (a range where 0 is a value of its
// own).
std::optional<std::int16_t> NumberField(Screen& screen, const NumberFieldUse& field, std::int16_t defaultValue);

// The entry of NumberField without a default: starts empty, Return alone is
// refused.
std::optional<std::int16_t> SearchNumberField(Screen& screen, const NumberFieldUse& field);

// The characters of a date dd.mm.yyyy.
constexpr std::size_t kDateFieldWidth = 10;
// A date field as the number fields are: "=> " at (column, row), then up to
// ten digits and dots from column + 3. The default (ten characters, or ""
// for none) blinks in the marker colour and Return as the first key takes
// it; any other key starts an empty entry in the digit colour, Backspace
// takes off the last character, and Return takes what was typed (Return
// alone is refused). Gives the text as typed, whether a date or not, or
// nothing after Esc.
std::optional<std::string> DateField(Screen& screen, int column, int row, const FieldColours& colours,
                                     std::string_view defaultDate);

// A field of one digit that may stay blank: "=> " at (column, row) and the
// offered digit (kBlankDigit: a blank) blinking in the marker colour; Return
// as the first key takes the offer. Any other key starts an empty entry in
// the digit colour: a digit typed replaces the offer, Backspace takes it off
// again, and Return takes the digit, or a blank when none was typed. Gives
// the digit or kBlankDigit, nothing after Esc.
inline constexpr int kBlankDigit = -1;
std::optional<int> DigitOrBlankField(Screen& screen, int column, int row, const FieldColours& colours, int offer);

// A field that takes one of a few texts: "=> " at (column, row) and the
// offered text blinking in the marker colour. The first letter of a text
// (either case) shows that text in the digit colour instead, Return takes
// the text shown and marks it " >". Gives its place among the choices,
// nothing after Esc.
std::optional<std::size_t> ChoiceField(Screen& screen, int column, int row, const FieldColours& colours,
                                       std::span<const std::string_view> choices, std::size_t offer);
