#include "evaluate/draw_entry_form.h"

#include <algorithm>
#include <optional>

#include "archive/append_draw.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/text.h"

namespace {

constexpr Cp437Text kLabels[] = {" Zahl 1   ", " Zahl 2   ", " Zahl 3   ", " Zahl 4   ",
                                 " Zahl 5   ", " Zahl 6   ", " Z.Zahl   "};

}  // namespace

bool DrawEntryForm(Program& program, int column, int row, const FieldColours& colours, const DrawValues& defaults,
                   DrawValues& target) {
  const auto entered = [&target](int field, int number) {
    const auto before = target.numbers.begin() + field;
    return std::find(target.numbers.begin(), before, number) != before;
  };
  for (int field = 0; field <= kZZ; ++field) {
    const int fieldRow = row + field;
    const auto preset = static_cast<std::int16_t>(defaults.at(field));
    // The Saturday draw has had no additional number since 2013: its Z.Zahl takes 0 for "none", typed or
    // as the default. Elsewhere a default 0 is no number and is not offered: the number must be typed.
    const bool withoutZZ = field == kZZ && program.drawDay.IsSaturday();
    const auto low = static_cast<std::int16_t>(withoutZZ ? 0 : 1);
    const NumberFieldUse numberField{
        .column = column + 12, .row = fieldRow, .width = 2, .colours = colours, .low = low, .high = 49};
    std::optional<std::int16_t> number;
    do {
      WriteAt(program.screen, column, fieldRow, colours.marker, kLabels[field]);
      number = preset != 0 || withoutZZ ? NumberField(program.screen, numberField, preset)
                                        : SearchNumberField(program.screen, numberField);
    } while (number && entered(field, *number));
    if (!number) {
      for (int later = field; later <= kZZ; ++later) target.at(later) = 0;
      return false;
    }
    target.at(field) = *number;
  }
  SortSixNumbers(target);
  return true;
}
