/*
 * Asks the numbers of one draw row by row and leaves them sorted in the caller's target.
 * DrawEntryForm describes each row as a FormField, and FormNumber turns it into a prefilled or an
 * empty input. Each accepted number goes into target at once, because the search for duplicates in
 * the later fields reads it there.
 */
#include "evaluate/draw_entry_form.h"

#include <algorithm>
#include <optional>

#include "archive/append_draw.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/text.h"

std::optional<std::int16_t> FormNumber(Program& program, const FormField& field, int preset) {
  const NumberFieldUse numberField{.column = field.column + 12,
                                   .row = field.row,
                                   .width = field.width,
                                   .colours = field.colours,
                                   .low = static_cast<std::int16_t>(field.low),
                                   .high = static_cast<std::int16_t>(field.high)};
  WriteAt(program.screen, field.column, field.row, field.colours.marker, field.label);
  return preset != kNoPreset ? NumberField(program.screen, numberField, static_cast<std::int16_t>(preset))
                             : SearchNumberField(program.screen, numberField);
}

bool DrawEntryForm(Program& program, int column, int row, const FieldColours& colours, const DrawValues& defaults,
                   DrawValues& target) {
  // Searches only the fields before this one, so numbers left in target from an earlier entry do
  // not count. A Saturday ZZ of 0 never matches, as the six numbers start at 1.
  const auto entered = [&target](int field, int number) {
    const auto before = target.numbers.begin() + field;
    return std::find(target.numbers.begin(), before, number) != before;
  };
  for (int field = 0; field <= kZZ; ++field) {
    const int preset = defaults.at(field);
    // The Saturday draw has had no additional number since 2013: its Z.Zahl takes 0 for "none", typed or
    // as the default. Elsewhere a default 0 is no number and is not offered: the number must be typed.
    const bool withoutZZ = field == kZZ && program.drawDay.IsSaturday();
    const FormField formField{.column = column,
                              .row = row + field,
                              .label = kEntryLabels[field],
                              .colours = colours,
                              .width = 2,
                              .low = withoutZZ ? 0 : 1,
                              .high = kNumbers};
    std::optional<std::int16_t> number;
    // A duplicate asks the same field again with the same default: 12 typed in the first field
    // rejects a default 12 in the second until another number is entered.
    do {
      number = FormNumber(program, formField, preset != 0 || withoutZZ ? preset : kNoPreset);
    } while (number && entered(field, *number));
    if (!number) {
      for (int later = field; later <= kZZ; ++later) target.at(later) = 0;
      return false;
    }
    target.at(field) = *number;
  }
  // Sorting must wait for the last field, since the duplicate search relies on the order of entry.
  SortSixNumbers(target);
  return true;
}
