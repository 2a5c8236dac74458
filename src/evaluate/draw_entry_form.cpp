#include "evaluate/draw_entry_form.h"

#include <algorithm>

#include "archive/append_draw.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/text.h"

namespace {

constexpr Cp437Text kLabels[] = {" Zahl 1   ", " Zahl 2   ", " Zahl 3   ", " Zahl 4   ",
                                 " Zahl 5   ", " Zahl 6   ", " Z.Zahl   "};

}  // namespace

void DrawEntryForm(Program& program, int column, int row, int labelColour, int numberColour, const DrawValues& defaults,
                   DrawValues& target) {
  const auto entered = [&target](int field, int number) {
    const auto before = target.numbers.begin() + std::min(field, kZZ);
    return std::find(target.numbers.begin(), before, number) != before;
  };
  for (int field = 0; field <= kZZ; ++field) {
    const int fieldRow = row + field;
    const auto preset = static_cast<std::int16_t>(defaults.at(field));
    std::int16_t number = 0;
    do {
      WriteAt(program.screen, column, fieldRow, labelColour, kLabels[field]);
      // NumberField takes its default unchecked on Return but gives nothing for a default 0, as for Esc;
      // only the ZZ 0 of an archived Saturday draw is offered, and taken as that draw. Nothing reads as 0.
      const bool offered = preset != 0 || (field == kZZ && defaults.HoldsSixNumbers());
      number =
          (offered ? NumberField(program.screen, column + 12, fieldRow, 2, labelColour, numberColour, 1, 49, preset)
                   : SearchNumberField(program.screen, column + 12, fieldRow, 2, labelColour, numberColour, 1, 49))
              .value_or(0);
    } while (number != 0 && entered(field, number));
    if (number == 0) {
      for (int later = field; later <= kZZ; ++later) target.at(later) = 0;
      return;
    }
    target.at(field) = number;
  }
  SortSixNumbers(target);
}
